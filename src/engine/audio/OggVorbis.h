// Checks an Ogg Vorbis file and measures it without decoding it, so that neither needs an audio device.
#pragma once

#include <string_view>

namespace Engine {

// The playing time in seconds. Throws std::runtime_error, saying what is wrong, for a truncated or damaged
// file.
double MeasureOggVorbis(std::string_view bytes);

}  // namespace Engine
