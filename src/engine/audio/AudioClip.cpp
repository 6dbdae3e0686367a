/*
 * Measures the duration from the stored bytes, which must be declared before it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggVorbis.h"

namespace Engine {

AudioClip::AudioClip(std::string fileBytes)
    : bytes(std::move(fileBytes)), duration(MeasureOggVorbis(bytes)) {}

}  // namespace Engine
