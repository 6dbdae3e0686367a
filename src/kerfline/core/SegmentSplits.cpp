#include "kerfline/core/SegmentSplits.h"

#include "kerfline/core/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace Kerfline {
namespace {

// Calls `visit(a, b)` once for each pair of segments whose bounds on the plane, widened by `reach`, meet.
// Segment k runs from ends[2k] to ends[2k + 1]. The segments are filed in a grid of cells about as wide as
// a segment is long, and a pair is visited only in the cell of the low corner of where their bounds meet, so
// that only segments near each other are compared, and each pair once.
template <typename Visit>
void ForEachPairOfMeetingBounds(std::span<const glm::dvec2> ends, double reach, Visit visit) {
    const size_t segments = ends.size() / 2;
    struct Bounds {
        glm::dvec2 low;
        glm::dvec2 high;
    };
    std::vector<Bounds> bounds(segments);
    glm::dvec2 low(INFINITY);
    glm::dvec2 high(-INFINITY);
    double sizes = 0;
    for (size_t segment = 0; segment < segments; ++segment) {
        const glm::dvec2 a = ends[2 * segment];
        const glm::dvec2 b = ends[2 * segment + 1];
        bounds[segment] = {glm::min(a, b) - reach, glm::max(a, b) + reach};
        low = glm::min(low, bounds[segment].low);
        high = glm::max(high, bounds[segment].high);
        const glm::dvec2 size = bounds[segment].high - bounds[segment].low;
        sizes += std::max(size.x, size.y);
    }
    const glm::dvec2 extent = high - low;
    if (!std::isfinite(extent.x) || !std::isfinite(extent.y)) return;
    // About as many cells as segments at most: more would cost more to go through than they save.
    double side = sizes / static_cast<double>(segments);
    const double mostCells = 2.0 * static_cast<double>(segments) + 16;
    side = std::max(
        {side, std::sqrt(extent.x * extent.y / mostCells), std::max(extent.x, extent.y) / mostCells});
    const auto columns = static_cast<uint32_t>(std::min(extent.x / side, mostCells)) + 1;
    const auto rows = static_cast<uint32_t>(std::min(extent.y / side, mostCells)) + 1;
    const auto column = [&](double x) {
        return std::min(static_cast<uint32_t>((x - low.x) / side), columns - 1);
    };
    const auto row = [&](double y) { return std::min(static_cast<uint32_t>((y - low.y) / side), rows - 1); };

    // The segments in cell c are filed[first[c] .. first[c + 1] - 1].
    std::vector<uint32_t> first(size_t{columns} * rows + 1, 0);
    const auto forEachCell = [&](const Bounds& box, auto&& act) {
        const uint32_t lastColumn = column(box.high.x);
        const uint32_t lastRow = row(box.high.y);
        for (uint32_t y = row(box.low.y); y <= lastRow; ++y) {
            for (uint32_t x = column(box.low.x); x <= lastColumn; ++x) act(size_t{y} * columns + x);
        }
    };
    for (const Bounds& box : bounds) forEachCell(box, [&](size_t cell) { ++first[cell + 1]; });
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<uint32_t> filed(first.back());
    {
        std::vector<uint32_t> fill(first.begin(), first.end() - 1);
        for (uint32_t segment = 0; segment < segments; ++segment)
            forEachCell(bounds[segment], [&](size_t cell) { filed[fill[cell]++] = segment; });
    }
    for (size_t cell = 0; cell + 1 < first.size(); ++cell) {
        for (uint32_t i = first[cell]; i < first[cell + 1]; ++i) {
            const Bounds& a = bounds[filed[i]];
            for (uint32_t j = i + 1; j < first[cell + 1]; ++j) {
                const Bounds& b = bounds[filed[j]];
                if (a.high.x < b.low.x || b.high.x < a.low.x || a.high.y < b.low.y || b.high.y < a.low.y)
                    continue;
                const glm::dvec2 corner = glm::max(a.low, b.low);
                if (size_t{row(corner.y)} * columns + column(corner.x) != cell) continue;
                visit(filed[i], filed[j]);
            }
        }
    }
}

// A point found along a segment, with how far along.
struct FoundPoint {
    uint32_t segment;
    double t;
    Vec3 position;
};

// Finds the ends of segments that lie along others going the opposite way. Such segments overlap where they
// lie along one line, seen along the axis nearest the plane's normal, and only those whose bounds meet there
// are compared.
class OppositeSegments {
public:
    explicit OppositeSegments(const InternalData& data)
        : data(data),
          ends(data.AddedVertices),
          flat(Flatten(data)),
          reach(data.tolerance.Distance(kAlongLineReach)) {}

    std::vector<FoundPoint> FindEndsAlongOthers() {
        ForEachPairOfMeetingBounds(flat, reach, [&](uint32_t segment, uint32_t other) {
            if (glm::dot(FlatSpan(segment), FlatSpan(other)) >= 0) return;
            if (EndsAlong(segment, other)) FindEnds(segment, other);
            if (EndsAlong(other, segment)) FindEnds(other, segment);
        });
        return std::move(found);
    }

private:
    // The ends on the plane, seen along the axis nearest its normal.
    static std::vector<glm::dvec2> Flatten(const InternalData& data) {
        const Vec3 normal = glm::abs(data.Plane.LocalNormal());
        const int dropped = normal.x >= normal.y && normal.x >= normal.z ? 0 : normal.y >= normal.z ? 1 : 2;
        std::vector<glm::dvec2> flat(data.AddedVertices.size());
        for (size_t end = 0; end < flat.size(); ++end) {
            const Vec3& position = data.pool.Position(data.AddedVertices[end]);
            flat[end] = {position[(dropped + 1) % 3], position[(dropped + 2) % 3]};
        }
        return flat;
    }

    glm::dvec2 FlatSpan(uint32_t segment) const { return flat[2 * segment + 1] - flat[2 * segment]; }
    const Vec3& Position(uint32_t end) const { return data.pool.Position(ends[end]); }

    // Whether the ends of one segment lie along the line of another, on the plane: within twice the reach,
    // compared squared and times the squared length, so that nothing need be divided. A projection shortens
    // distances, never lengthens them; nearness is then checked in space.
    bool EndsAlong(uint32_t segment, uint32_t other) const {
        const glm::dvec2 from = flat[2 * segment];
        const glm::dvec2 along = flat[2 * segment + 1] - from;
        const double reachSquared = 4 * reach * reach * glm::dot(along, along);
        const glm::dvec2 a = flat[2 * other] - from;
        const glm::dvec2 b = flat[2 * other + 1] - from;
        const double offA = along.x * a.y - along.y * a.x;
        const double offB = along.x * b.y - along.y * b.x;
        return offA * offA <= reachSquared && offB * offB <= reachSquared;
    }

    // Records the ends of `other` that lie along `segment`, when the two go opposite ways along one line.
    void FindEnds(uint32_t segment, uint32_t other) {
        const Vec3& tail = Position(2 * segment);
        const Vec3& head = Position(2 * segment + 1);
        const glm::dvec3 span = glm::dvec3(head) - glm::dvec3(tail);
        if (glm::dot(span, span) == 0) return;
        const glm::dvec3 otherSpan = glm::dvec3(Position(2 * other + 1)) - glm::dvec3(Position(2 * other));
        if (glm::dot(otherSpan, span) >= 0) return;
        for (const uint32_t end : {2 * other, 2 * other + 1}) {
            const Vec3& position = Position(end);
            const PlaceAlong place = Along(position, tail, head);
            if (place.offSquared > reach * reach) return;  // not along the same line
            if (place.t > 0 && place.t < 1 && position != tail && position != head)
                found.push_back({segment, place.t, position});
        }
    }

    const InternalData& data;
    const Indices& ends;
    std::vector<glm::dvec2> flat;
    double reach;  // how near a segment's line a point lies along it
    std::vector<FoundPoint> found;
};

// Splits the segment, and its triangles, at the points found along it, which are in order along it. The
// segment becomes the first step of the way from its tail to its head, and the others are added after all
// segments.
void SplitAt(InternalData& data, uint32_t segment, std::span<const FoundPoint> points) {
    Indices& ends = data.AddedVertices;
    const uint32_t tail = ends[2 * segment];
    const uint32_t head = ends[2 * segment + 1];
    const Vertex start = data.pool.At(tail);
    const Vertex end = data.pool.At(head);
    Indices path{tail};
    for (size_t i = 0; i < points.size(); ++i) {
        // A point where several segments end is found once for each.
        if (i > 0 && points[i].position == points[i - 1].position) continue;
        path.push_back(data.pool.Add(PointBetween(start, end, points[i].position)));
    }
    path.push_back(head);
    const InternalData::SegmentTriangles held = data.segmentTriangles[segment];
    const size_t steps = path.size() - 1;
    const size_t added = data.segmentTriangles.size();
    data.segmentTriangles.resize(added + steps - 1, {held.subMesh, {}});
    for (const int side : {kFrontSide, kBackSide}) {
        if (held.offset[side] == InternalData::kNoTriangle) {
            for (size_t step = 1; step < steps; ++step)
                data.segmentTriangles[added + step - 1].offset[side] = InternalData::kNoTriangle;
            continue;
        }
        const auto appended = static_cast<uint32_t>(data.Sides[side].SubIndices[held.subMesh].size());
        const Split split = SplitTriangleAlong(data.Sides[side], held.subMesh, held.offset[side], path);
        for (size_t step = 0; step < steps; ++step) {
            // Which of the fan's triangles has this step as its edge.
            const size_t triangle = split == Split::kReversed ? steps - 1 - step : step;
            const uint32_t offset =
                triangle == 0 ? held.offset[side] : appended + 3 * static_cast<uint32_t>(triangle - 1);
            data.segmentTriangles[step == 0 ? segment : added + step - 1].offset[side] = offset;
        }
    }
    ends[2 * segment + 1] = path[1];
    for (size_t step = 1; step < steps; ++step) {
        ends.emplace_back(path[step]);
        ends.emplace_back(path[step + 1]);
    }
}

}  // namespace

void SplitSegmentsAtEachOther(InternalData& data) {
    if (data.AddedVertices.size() < 4) return;
    std::vector<FoundPoint> found = OppositeSegments(data).FindEndsAlongOthers();
    std::ranges::sort(found, [](const FoundPoint& a, const FoundPoint& b) {
        return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
    });
    for (size_t first = 0, last = 0; first < found.size(); first = last) {
        const uint32_t segment = found[first].segment;
        last = std::find_if(found.begin() + first, found.end(),
                            [&](const FoundPoint& point) { return point.segment != segment; }) -
               found.begin();
        SplitAt(data, segment, std::span(found).subspan(first, last - first));
    }
}

}  // namespace Kerfline
