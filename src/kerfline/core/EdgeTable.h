// A hash table from a key of 64 bits to a count, for the edges of a cap: an edge's key holds the numbers of
// its two points.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Kerfline {

// Numbers by a key of 64 bits short of UINT64_MAX, found in constant time. It holds as many keys as it was
// made for, and no more: a table with no free slot left would search for one for ever.
class EdgeTable {
public:
    explicit EdgeTable(size_t capacity)
        : keys(std::bit_ceil(2 * capacity + 1), kFree), values(keys.size()), mask(keys.size() - 1) {}

    int& operator[](uint64_t key) {
        size_t slot = SlotOf(key);
        if (keys[slot] == kFree) keys[slot] = key;
        return values[slot];
    }

    int Get(uint64_t key) const {
        const size_t slot = SlotOf(key);
        return keys[slot] == key ? values[slot] : 0;
    }

    template <typename Visit>
    bool All(Visit visit) const {
        for (size_t slot = 0; slot < keys.size(); ++slot) {
            if (keys[slot] != kFree && !visit(keys[slot], values[slot])) return false;
        }
        return true;
    }

private:
    static constexpr uint64_t kFree = UINT64_MAX;

    size_t SlotOf(uint64_t key) const {
        constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
        size_t slot = (key * kScramble) >> 32 & mask;
        while (keys[slot] != kFree && keys[slot] != key) slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<uint64_t> keys;
    std::vector<int> values;
    size_t mask;
};

inline uint64_t DirectedKey(uint32_t from, uint32_t to) {
    return uint64_t{from} << 32 | to;
}

inline uint64_t UndirectedKey(uint32_t a, uint32_t b) {
    return DirectedKey(std::min(a, b), std::max(a, b));
}

}  // namespace Kerfline
