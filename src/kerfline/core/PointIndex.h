// Finds positions that are exactly equal, in constant time. The cutter computes a point that two
// triangles share identically for both, so it never needs a tolerance to match them.
#pragma once

#include "engine/core/Math.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Kerfline {

class PointIndex {
public:
    // `capacity` is about the most distinct positions that will be given to it; it grows beyond that.
    explicit PointIndex(size_t capacity) : slots(std::bit_ceil(2 * capacity + 1), kFree) {
        points.reserve(capacity);
    }

    size_t Size() const { return points.size(); }

    // The position's number; distinct positions are numbered from 0 in the order in which they come.
    uint32_t Identify(const Engine::Vec3& point) {
        size_t mask = slots.size() - 1;
        for (size_t slot = Hash(point) & mask;; slot = (slot + 1) & mask) {
            if (slots[slot] == kFree) {
                slots[slot] = static_cast<uint32_t>(points.size());
                points.push_back(point);
                return slots[slot];
            }
            if (points[slots[slot]] == point) return slots[slot];
            // Given more than the capacity, the table may fill; a probe that goes on past a taken slot in a
            // table at least half full grows it first, so that a free slot is always found.
            if (2 * points.size() >= slots.size()) [[unlikely]] {
                Grow();
                mask = slots.size() - 1;
                slot = (Hash(point) + mask) & mask;  // one before where the probe begins again
            }
        }
    }

private:
    static constexpr uint32_t kFree = UINT32_MAX;

    [[gnu::cold, gnu::noinline]] void Grow() {
        slots.assign(2 * slots.size(), kFree);
        const size_t mask = slots.size() - 1;
        for (uint32_t number = 0; number < points.size(); ++number) {
            size_t slot = Hash(points[number]) & mask;
            while (slots[slot] != kFree) slot = (slot + 1) & mask;
            slots[slot] = number;
        }
    }

    static size_t Hash(const Engine::Vec3& point) {
        constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
        uint64_t hash = 0;
        for (const float coordinate : {point.x, point.y, point.z}) {
            // Adding zero turns -0 into +0, which is equal to it but has other bits.
            hash = (std::rotl(hash, 32) ^ std::bit_cast<uint32_t>(coordinate + 0.0f)) * kScramble;
        }
        return hash >> 32;
    }

    std::vector<uint32_t> slots;
    std::vector<Engine::Vec3> points;
};

}  // namespace Kerfline
