/*
 * Walks the pages of an Ogg file up to the one flagged as last, and divides that page's sample
 * count by the sample rate from the first packet. `TakePage` checks a page's length and checksum
 * and moves the view past it. A failed `Require` throws, which ends the walk.
 */
#include "engine/audio/OggVorbis.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Engine {
namespace {

// Where things lie in a page's header (RFC 3533).
constexpr size_t kFlagsAt = 5;
constexpr size_t kSampleCountAt = 6;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kHeaderSize = 27;
constexpr uint64_t kLastPageFlag = 4;

// And in the first packet of a Vorbis stream.
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr size_t kSampleRateAt = 12;

// The checksum's effect of each possible top byte, worked out at compile time so that `Checksum`
// can go a byte at a time.
constexpr std::array<uint32_t, 256> kChecksumTable = [] {
    constexpr uint32_t kPolynomial = 0x04c11db7;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t value = byte << 24;
        for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ (value >> 31 ? kPolynomial : 0);
        table[byte] = value;
    }
    return table;
}();

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

uint64_t ReadNumber(std::string_view bytes, size_t at, size_t size) {
    Require(at + size <= bytes.size(), "the sound is cut short");
    uint64_t number = 0;
    // The lowest byte comes first: 44 AC 00 00 in hex reads as 44100. The cast to uint8_t keeps
    // bytes from 0x80 up from being sign-extended.
    for (size_t i = 0; i < size; ++i) number |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return number;
}

uint32_t Checksum(std::string_view page) {
    uint32_t sum = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // The sum was made with its own four bytes taken as 0, so they count as 0 here too.
        const bool isChecksum = i >= kChecksumAt && i < kSegmentCountAt;
        sum = (sum << 8) ^ kChecksumTable[(sum >> 24) ^ (isChecksum ? 0 : static_cast<uint8_t>(page[i]))];
    }
    return sum;
}

struct Page {
    std::string_view whole;
    std::string_view body;
};

Page TakePage(std::string_view& bytes) {
    const size_t segments = ReadNumber(bytes, kSegmentCountAt, 1);
    size_t size = kHeaderSize + segments;
    // A page's body is as long as its segment lengths together: two segments of 255 and 10 make a
    // page of 27 + 2 + 265 = 294 bytes.
    for (size_t i = 0; i < segments; ++i) size += ReadNumber(bytes, kHeaderSize + i, 1);
    Require(size <= bytes.size(), "the sound is cut short");
    const std::string_view whole = bytes.substr(0, size);
    Require(Checksum(whole) == ReadNumber(whole, kChecksumAt, 4), "the sound is damaged");
    bytes.remove_prefix(size);
    return {whole, whole.substr(kHeaderSize + segments)};
}

}  // namespace

double MeasureOggVorbis(std::string_view bytes) {
    Require(bytes.starts_with("OggS"), "not an Ogg Vorbis sound");
    Page page = TakePage(bytes);
    Require(page.body.starts_with(kVorbisMark), "not an Ogg Vorbis sound");
    const uint64_t sampleRate = ReadNumber(page.body, kSampleRateAt, 4);
    while (!(ReadNumber(page.whole, kFlagsAt, 1) & kLastPageFlag)) page = TakePage(bytes);
    // Without a page flagged as last, the walk runs out of bytes and throws before this. 441000
    // samples at 44100 a second give 10 seconds.
    const uint64_t samples = ReadNumber(page.whole, kSampleCountAt, 8);
    Require(sampleRate > 0 && samples > 0, "the sound is empty");
    return static_cast<double>(samples) / static_cast<double>(sampleRate);
}

}  // namespace Engine
