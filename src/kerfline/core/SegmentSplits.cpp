#include "kerfline/core/SegmentSplits.h"

#include "kerfline/core/SectionGeometry.h"
#include "kerfline/core/SegmentPairs.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Kerfline {
namespace {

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
          reach(data.tolerance.Distance(kAgainstReach)) {}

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
