// A sound from an Ogg Vorbis file. It stays compressed until a device plays it.
#pragma once

#include "engine/content/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    // Throws when the bytes are not a whole Ogg Vorbis file.
    explicit AudioClip(std::string fileBytes);

    const std::string& Bytes() const { return bytes; }
    double Duration() const { return duration; }

private:
    std::string bytes;
    double duration;
};

}  // namespace Engine
