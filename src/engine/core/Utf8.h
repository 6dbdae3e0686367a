// Text is kept as UTF-8; these convert it for work on single characters.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Bytes that form no character become the replacement character.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

}  // namespace Engine
