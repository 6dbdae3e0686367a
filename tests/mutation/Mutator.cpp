/*
 * Makes one random change to a file held in memory and returns a one-line account of it. Spoil
 * picks the kind of damage by extension and chance: text is changed by whole words and lines,
 * other data by bits and 32-bit words, and a GLB file is taken apart so that either method can
 * work on a part of it. The choices are drawn in turn from one seeded generator, so adding,
 * dropping or reordering a draw changes what a given seed does from there on.
 */
#include "mutation/Mutator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace Mutation {
namespace {

// Pick takes entries by index, so one that is listed twice, such as "0", comes up twice as often
// as "1".
constexpr const char* kExtremes[] = {"0",           "0",    "-1",   "1",       "1e-30",    "0.00001",
                                     "-1000",       "150",  "1000", "1000000", "-1000000", "2147483647",
                                     "-2147483648", "3e38", ".inf", ".inf"};
constexpr const char* kWrongKinds[] = {"",    "[]", "{}", "null", "true", "false",     "\"text\"", "[[]]",
                                       "[1]", ".",  "..", "/",    "7",    "{\"a\":1}", ".nan",     "*alias"};
// As whole numbers these are at the ends of their ranges; as floats they are NaN, infinite, huge and tiny.
constexpr uint32_t kExtremeWords[] = {0,          1,          0xffffffff, 0x7fffffff, 0x80000000,
                                      0x7f800000, 0x7f7fffff, 0x60000000, 0x0000ffff};
// Where the sizes and counts of a binary file are.
constexpr size_t kHeaderBytes = 96;

// Offsets into a text, not a copy of it, so a span is stale once the text has changed.
struct Span {
    size_t start = 0;
    size_t length = 0;
};

// Takes an unsigned char because std::isalnum is undefined for negative values, which the bytes of
// non-ASCII text can have. The extra characters keep a path, "-1.5" or "#0f0" together as one
// word.
bool IsWordPart(unsigned char c) {
    return std::isalnum(c) || std::string_view("_./#-").find(c) != std::string_view::npos;
}

// The words and numbers that are neither keys nor in a comment line.
std::vector<Span> Values(const std::string& text) {
    std::vector<Span> values;
    for (size_t at = 0; at < text.size(); ++at) {
        // The space matters: "#0f0" is a colour and "# " starts a comment. The minimum keeps `at`
        // within the text when no newline follows, as compare throws beyond the end.
        if (text.compare(at, 2, "# ") == 0) at = std::min(text.find('\n', at), text.size());
        const size_t start = at;
        while (at < text.size() && IsWordPart(text[at])) ++at;
        // Finds keys with and without quotes. In "speed: 3" the word "speed" stops at the colon
        // and is dropped, while "3" is kept as {7, 1}.
        const bool isKey = text.compare(at, 1, ":") == 0 || text.compare(at, 2, "\":") == 0;
        if (at > start && !isKey) values.push_back({start, at - start});
    }
    return values;
}

bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    // True only when the number takes up the whole word: "3.5" passes, "3x" stops at the x.
    return *end == '\0';
}

Span LineAround(const std::string& text, size_t at) {
    // In the first line rfind gives npos, and adding 1 wraps it round to 0. The test for 0 is
    // needed because `at - 1` would wrap as well.
    const size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    // The span includes the newline, so that replacing it with nothing leaves no blank line. A
    // last line without a newline ends at the end of the text.
    return {start, std::min(text.find('\n', at), text.size() - 1) + 1 - start};
}

std::string Replace(std::string& text, Span span, const std::string& replacement) {
    constexpr size_t kContext = 40;
    const Span line = LineAround(text, span.start);
    const size_t from = std::max(line.start, span.start - std::min(span.start, kContext));
    // Has to be put together before the replacement, since it quotes the old text and the span
    // fits only that.
    std::string change = fmt::format(
        "line {}: {}<{} => {}>", std::count(&text[0], &text[span.start], '\n') + 1,
        text.substr(from, span.start - from), text.substr(span.start, std::min(span.length, 3 * kContext)),
        replacement.substr(0, kContext));
    // A removed line brings its newline along, and the account has to stay on one line.
    std::erase(change, '\n');
    text.replace(span.start, span.length, replacement);
    return change;
}

uint32_t WordAt(const std::string& bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, &bytes[at], sizeof word);
    return word;
}

void SetWord(std::string& bytes, size_t at, size_t value) {
    const auto word = static_cast<uint32_t>(value);
    // Writes fewer than four bytes at the very end: at offset 8 of 10 bytes, only two. `at` must
    // be less than the size, or the subtraction wraps.
    std::memcpy(&bytes[at], &word, std::min(sizeof word, bytes.size() - at));
}

}  // namespace

std::string Mutator::Spoil(const std::string& fileName, std::string& bytes) {
    // Comes first because the steps below need at least one byte to change.
    if (bytes.empty()) return "empty";
    if (Below(20) == 0) {
        // The new length is below the old one and may be 0.
        bytes.resize(Below(bytes.size()));
        return fmt::format("cut to {} bytes", bytes.size());
    }
    if (fileName.ends_with(".glb")) return SpoilGlb(bytes);
    if (fileName.ends_with(".png") || fileName.ends_with(".ogg") || Below(20) == 0)
        return SpoilBytes(bytes, 0);
    return SpoilText(bytes);
}

std::string Mutator::SpoilText(std::string& text) {
    const std::vector<Span> values = Values(text);
    if (values.empty()) return SpoilBytes(text, 0);
    std::vector<Span> numbers;
    std::ranges::copy_if(values, std::back_inserter(numbers),
                         [&](Span span) { return IsNumber(text.substr(span.start, span.length)); });

    const size_t kind = Below(10);
    // Six in ten go to a number if there is one. The kinds 6 to 9 that remain give 2, 3, 0 and 1
    // modulo 4, so the other four changes are equally likely.
    if (kind < 6 && !numbers.empty()) {
        const Span number = Pick(numbers);
        return Replace(text, number, Pick(kExtremes));
    }
    const Span value = Pick(values);
    const Span other = Pick(values);
    switch (kind % 4) {
        case 0: return Replace(text, LineAround(text, value.start), "");
        case 1: return Replace(text, value, Pick(kWrongKinds));
        case 2: return Replace(text, value, text.substr(other.start, other.length));
    }
    // Empties the list around the value.
    const size_t open = text.rfind('[', value.start);
    const size_t close = text.find(']', value.start);
    // The last test makes sure that the value is inside the brackets. In "[1], 5, [2]" the 5 has a
    // bracket on either side, but the first list closes before it, so its line is removed instead.
    if (open == text.npos || close == text.npos || text.find(']', open) != close)
        return Replace(text, LineAround(text, value.start), "");
    return Replace(text, {open, close + 1 - open}, "[]");
}

// `from` must be less than the size. A third of the draws stay within the first kHeaderBytes after
// it.
std::string Mutator::SpoilBytes(std::string& bytes, size_t from) {
    const size_t size = bytes.size() - from;
    const size_t at = from + Below(Below(3) == 0 ? std::min(size, kHeaderBytes) : size);
    if (Below(3) == 0) {
        bytes[at] ^= static_cast<char>(1 << Below(8));
        return fmt::format("a bit of byte {} flipped", at);
    }
    const uint32_t word = Pick(kExtremeWords);
    // Rounds down to a multiple of four, so byte 13 means that bytes 12 to 15 are overwritten. The
    // account names the byte that was drawn.
    SetWord(bytes, at - at % sizeof word, word);
    return fmt::format("{:#x} written over byte {}", word, at);
}

// Keeps the container's lengths right, or nothing inside it would ever be read.
std::string Mutator::SpoilGlb(std::string& bytes) {
    constexpr size_t kTotalLengthAt = 8, kJsonLengthAt = 12, kJsonAt = 20;
    const size_t jsonLength = bytes.size() > kJsonAt ? WordAt(bytes, kJsonLengthAt) : 0;
    // Without a whole JSON part and something after it, there is nothing to take apart. One in ten
    // of the sound files is also damaged anywhere, its lengths included.
    if (kJsonAt + jsonLength >= bytes.size() || Below(10) == 0) return SpoilBytes(bytes, 0);
    if (Below(3) == 0) return SpoilBytes(bytes, kJsonAt + jsonLength);

    std::string json = bytes.substr(kJsonAt, jsonLength);
    const std::string change = SpoilText(json);
    // Pads to a multiple of four, as the format asks of its chunks: for 10 bytes, the unsigned -10
    // % 4 is 2, which makes 12.
    json.append(-json.size() % 4, ' ');
    bytes.replace(kJsonAt, jsonLength, json);
    SetWord(bytes, kJsonLengthAt, json.size());
    // Only after the replacement does bytes.size() give the new total.
    SetWord(bytes, kTotalLengthAt, bytes.size());
    return change;
}

}  // namespace Mutation
