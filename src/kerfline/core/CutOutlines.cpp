#include "kerfline/core/CutOutlines.h"

#include "kerfline/core/PointIndex.h"

#include <algorithm>

namespace Kerfline {
namespace {

// An "end" is an index into the cut points: ends 2k and 2k + 1 are the tail and the head of segment k.
constexpr uint32_t kNoEnd = UINT32_MAX;

uint32_t OtherEnd(uint32_t end) {
    return end ^ 1;
}

class Segments {
public:
    Segments(const Indices& cutPoints, const VertexPool& pool)
        : pointOf(cutPoints.size()), used(cutPoints.size() / 2) {
        PointIndex points(cutPoints.size());
        for (uint32_t end = 0; end < cutPoints.size(); ++end) {
            pointOf[end] = points.Identify(pool.Position(cutPoints[end]));
        }
        // Lists of the tails and of the heads at each point, in the order of the segments.
        for (auto& first : firstEndAt) first.assign(points.Size(), kNoEnd);
        nextEndAtSamePoint.resize(cutPoints.size());
        for (auto end = static_cast<uint32_t>(cutPoints.size()); end-- > 0;) {
            uint32_t& first = firstEndAt[end % 2][pointOf[end]];
            nextEndAtSamePoint[end] = first;
            first = end;
        }
        for (uint32_t end = 0; end < cutPoints.size(); end += 2) {
            if (Meet(end, OtherEnd(end))) Use(end);
        }
    }

    uint32_t PointOf(uint32_t end) const { return pointOf[end]; }
    bool Meet(uint32_t a, uint32_t b) const { return pointOf[a] == pointOf[b]; }
    bool IsUsed(uint32_t end) const { return used[end / 2]; }
    void Use(uint32_t end) { used[end / 2] = true; }

    // An end of the other kind (a tail for a head, a head for a tail) of an unused segment that meets `end`.
    // Where outlines touch there are several: the first from `searchFrom` on is taken, wrapping around.
    uint32_t FindContinuation(uint32_t end, uint32_t searchFrom) const {
        uint32_t wrapped = kNoEnd;
        for (uint32_t other = firstEndAt[1 - end % 2][pointOf[end]]; other != kNoEnd;
             other = nextEndAtSamePoint[other]) {
            if (IsUsed(other)) continue;
            if (other >= searchFrom) return other;
            if (wrapped == kNoEnd) wrapped = other;
        }
        return wrapped;
    }

private:
    Indices pointOf;
    std::array<Indices, 2> firstEndAt;
    Indices nextEndAtSamePoint;
    std::vector<bool> used;
};

// Follows segments from the end `last` on, adding the points it passes: from a head on to the tail of the
// next segment, from a tail back to the head of the one before. Returns true when it comes to the point
// `stopPoint`, false when it finds no way on.
bool Follow(Segments& segments, const Indices& cutPoints, uint32_t stopPoint, uint32_t last,
            Indices& points) {
    for (uint32_t searchFrom = 0;;) {
        if (segments.PointOf(last) == stopPoint) return true;
        points.push_back(cutPoints[last]);
        const uint32_t next = segments.FindContinuation(last, searchFrom);
        if (next == kNoEnd) return false;
        segments.Use(next);
        last = OtherEnd(next);
        searchFrom = next;
    }
}

}  // namespace

TracedOutlines TraceOutlines(const Indices& cutPoints, const VertexPool& pool) {
    Segments segments(cutPoints, pool);
    TracedOutlines traced;
    std::vector<Indices>& outlines = traced.outlines;
    for (uint32_t start = 0; start < cutPoints.size(); start += 2) {
        if (segments.IsUsed(start)) continue;
        segments.Use(start);
        Indices& outline = outlines.emplace_back(Indices{cutPoints[start]});
        if (Follow(segments, cutPoints, segments.PointOf(start), start + 1, outline)) continue;
        // Not closed: it may also go on backwards from its start.
        traced.allClosed = false;
        Indices before;
        Follow(segments, cutPoints, kNoEnd, start, before);
        if (before.size() > 1) {
            std::ranges::reverse(before);
            outline.insert(outline.begin(), before.begin(), before.end() - 1);
        }
    }
    return traced;
}

}  // namespace Kerfline
