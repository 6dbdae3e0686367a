/*
 * Converts between UTF-8 and whole code points. Decoding goes by the leading one bits of a byte:
 * none for ASCII, one for a tail, two to four for the first byte of a character that long.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Every byte of a character but the first reads 10xxxxxx.
constexpr int kTailBits = 6;
constexpr uint8_t kTailMark = 0x80;
constexpr uint8_t kTailMask = 0x3F;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte));
}

}  // namespace

std::u32string FromUtf8(std::string_view text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const int length = LeadingOnes(text[i]);
        char32_t character = static_cast<uint8_t>(text[i++]) & (0x7F >> length);
        int read = 1;
        // A byte that is no tail is left unread, so a cut-off character does not swallow the next
        // one.
        for (; read < length && i < text.size() && LeadingOnes(text[i]) == 1; ++read) {
            character = character << kTailBits | (text[i++] & kTailMask);
        }
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        result += isWhole ? character : kReplacement;
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        // U+20AC needs two tails: 0xFF80 >> 2 ends in E0, and the bytes come out as E2 82 AC.
        const int tails = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const int leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
        result += static_cast<char>(leadMark | character >> (tails * kTailBits));
        for (int tail = tails - 1; tail >= 0; --tail) {
            result += static_cast<char>(kTailMark | (character >> (tail * kTailBits) & kTailMask));
        }
    }
    return result;
}

}  // namespace Engine
