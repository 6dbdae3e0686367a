/*
 * Turns HTML colour text into four floats. A name is looked up in a table, and its code goes back
 * through `Color::Parse` to `ParseDigits`, as if it had been written out. Text that fits neither
 * form gives no colour.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace Engine {
namespace {

// Names must be in lower case to match the lowered text, and codes must start with '#', or they
// would be looked up as names.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return {};
    // Up to four digits, each is a channel; otherwise each pair is. "f" gives 15 / 15 = 1 and "80"
    // gives 128 / 255, about 0.5. Alpha stays 1 when absent.
    const size_t width = count <= 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" falls short of the
        // end and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
    if (html.starts_with('#')) return ParseDigits(html.substr(1));
    std::string lower(html);
    // `std::tolower` is undefined for negative values, hence the `unsigned char`.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, code] : kNamedColors) {
        if (name == lower) return Parse(code);
    }
    return {};
}

}  // namespace Engine
