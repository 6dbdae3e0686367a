// Lists of numbers filed by a key from 0 to a count, as the segments that leave each point, made by a
// counting sort: one array for all the lists, and where each begins.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <numeric>
#include <span>

namespace Kerfline {

class ListsByKey {
public:
    // `entries(file)` calls `file(key, value)` for every entry, in order; it is called twice, once to count
    // the entries of each key and once to file them. Each list keeps the order of its entries.
    template <typename Entries>
    void Build(size_t keyCount, Entries entries) {
        first.assign(keyCount + 1, 0);
        entries([&](uint32_t key, uint32_t /*value*/) { ++first[key + 1]; });
        std::partial_sum(first.begin(), first.end(), first.begin());
        values.resize(first.back());
        filled.assign(first.begin(), first.end() - 1);
        entries([&](uint32_t key, uint32_t value) { values[filled[key]++] = value; });
    }

    bool Empty() const { return first.empty(); }

    std::span<const uint32_t> Of(uint32_t key) const {
        return std::span(values).subspan(first[key], first[key + 1] - first[key]);
    }

private:
    Indices first;
    Indices values;
    Indices filled;
};

}  // namespace Kerfline
