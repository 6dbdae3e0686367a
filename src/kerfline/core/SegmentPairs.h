// Finds the pairs of segments on a plane that lie near each other, without comparing every pair.
#pragma once

#include "kerfline/core/ListsByKey.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Kerfline {

// Where a segment lies on the plane, widened by the reach within which segments meet.
struct Bounds {
    glm::dvec2 low;
    glm::dvec2 high;

    bool Meets(const Bounds& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y;
    }
};

// Segment k runs from ends[2k] to ends[2k + 1].
inline std::vector<Bounds> SegmentBounds(std::span<const glm::dvec2> ends, double reach) {
    std::vector<Bounds> bounds(ends.size() / 2);
    for (size_t segment = 0; segment < bounds.size(); ++segment) {
        const glm::dvec2 a = ends[2 * segment];
        const glm::dvec2 b = ends[2 * segment + 1];
        bounds[segment] = {glm::min(a, b) - reach, glm::max(a, b) + reach};
    }
    return bounds;
}

// Square cells over all the bounds, about as wide as a segment is long, and a few times as many as there are
// segments at most: more would cost more to go through than they save.
class CellGrid {
public:
    explicit CellGrid(std::span<const Bounds> bounds) {
        glm::dvec2 high(-INFINITY);
        double sizes = 0;
        for (const Bounds& box : bounds) {
            low = glm::min(low, box.low);
            high = glm::max(high, box.high);
            const glm::dvec2 size = box.high - box.low;
            sizes += std::max(size.x, size.y);
        }
        const glm::dvec2 extent = high - low;
        finite = std::isfinite(extent.x) && std::isfinite(extent.y);
        if (!finite) return;
        const double segments = static_cast<double>(bounds.size());
        const double mostCells = 2 * segments + 16;
        side = std::max({sizes / segments, std::sqrt(extent.x * extent.y / mostCells),
                         std::max(extent.x, extent.y) / mostCells});
        columns = static_cast<uint32_t>(std::min(extent.x / side, mostCells)) + 1;
        rows = static_cast<uint32_t>(std::min(extent.y / side, mostCells)) + 1;
    }

    // Whether the bounds lie where cells can be laid: a segment that reaches an infinite place has none.
    bool Finite() const { return finite; }
    uint32_t Cells() const { return columns * rows; }
    uint32_t CellAt(const glm::dvec2& place) const { return Row(place.y) * columns + Column(place.x); }

    template <typename Act>
    void ForEachCellOf(const Bounds& box, Act act) const {
        const uint32_t lastColumn = Column(box.high.x);
        const uint32_t lastRow = Row(box.high.y);
        for (uint32_t y = Row(box.low.y); y <= lastRow; ++y) {
            for (uint32_t x = Column(box.low.x); x <= lastColumn; ++x) act(y * columns + x);
        }
    }

private:
    uint32_t Column(double x) const {
        return std::min(static_cast<uint32_t>((x - low.x) / side), columns - 1);
    }
    uint32_t Row(double y) const { return std::min(static_cast<uint32_t>((y - low.y) / side), rows - 1); }

    glm::dvec2 low{INFINITY};
    double side = 1;
    uint32_t columns = 1;
    uint32_t rows = 1;
    bool finite = false;
};

// Calls `visit(a, b)` once for each pair of segments whose bounds on the plane, widened by `reach`, meet.
// The segments are filed in the cells of a grid that their bounds reach, and a pair is visited only in the
// cell of the low corner of where their bounds meet, so that only segments near each other are compared, and
// each pair once.
template <typename Visit>
void ForEachPairOfMeetingBounds(std::span<const glm::dvec2> ends, double reach, Visit visit) {
    const std::vector<Bounds> bounds = SegmentBounds(ends, reach);
    const CellGrid grid(bounds);
    if (!grid.Finite()) return;
    ListsByKey inCell;
    inCell.Build(grid.Cells(), [&](auto file) {
        for (uint32_t segment = 0; segment < bounds.size(); ++segment)
            grid.ForEachCellOf(bounds[segment], [&](uint32_t cell) { file(cell, segment); });
    });
    for (uint32_t cell = 0; cell < grid.Cells(); ++cell) {
        const std::span<const uint32_t> filed = inCell.Of(cell);
        for (size_t i = 0; i < filed.size(); ++i) {
            const Bounds& a = bounds[filed[i]];
            for (size_t j = i + 1; j < filed.size(); ++j) {
                const Bounds& b = bounds[filed[j]];
                if (a.Meets(b) && grid.CellAt(glm::max(a.low, b.low)) == cell) visit(filed[i], filed[j]);
            }
        }
    }
}

}  // namespace Kerfline
