/*
 * Trims typed text and parses it into a level number or a colour; text that does not parse is
 * logged and yields an empty optional.
 */
#include "game/dev/DevInput.h"

#include "engine/core/Log.h"

#include <charconv>
#include <limits>

namespace Game::DevInput {

using namespace Engine;

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // For empty or blank text `first` is npos, and substr would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::optional<int> ReadLevel(const std::string& input) {
    std::string_view digits = Trimmed(input);
    // from_chars accepts a minus sign but no plus, so one is dropped here: "+7" gives 7, while
    // "++7" is refused.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const char* const end = digits.data() + digits.size();
    int level = 0;
    // Parsing stops at the first character that is no digit, hence the test against `end`: "12a"
    // is refused rather than read as 12.
    const auto [stop, error] = std::from_chars(digits.data(), end, level);
    // The largest number has no level after it.
    if (error == std::errc() && stop == end && level >= 0 && level < std::numeric_limits<int>::max())
        return level;
    Log::Warning("Giá trị không hợp lệ!");
    return std::nullopt;
}

std::optional<Color> ReadColor(const std::string& input) {
    const std::optional<Color> color = Color::Parse(Trimmed(input));
    if (!color) Log::Error("Mã màu không hợp lệ: {}", input);
    return color;
}

}  // namespace Game::DevInput
