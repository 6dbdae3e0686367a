#include "kerfline/core/CutOutlines.h"

#include "kerfline/core/PointIndex.h"

namespace Kerfline {
namespace {

// An "end" is an index into the cut points: ends 2k and 2k + 1 are those of segment k.
constexpr uint32_t kNoEnd = UINT32_MAX;

uint32_t OtherEnd(uint32_t end) {
    return end ^ 1;
}

class Segments {
public:
    Segments(const Indices& cutPoints, const VertexPool& pool)
        : pointOf(cutPoints.size()),
          firstEndAt(cutPoints.size(), kNoEnd),
          nextEndAtSamePoint(cutPoints.size()),
          used(cutPoints.size() / 2) {
        PointIndex points(cutPoints.size());
        for (auto end = static_cast<uint32_t>(cutPoints.size()); end-- > 0;) {
            pointOf[end] = points.Identify(pool.Position(cutPoints[end]));
            nextEndAtSamePoint[end] = firstEndAt[pointOf[end]];
            firstEndAt[pointOf[end]] = end;
        }
        for (uint32_t end = 0; end < cutPoints.size(); end += 2) {
            if (Meet(end, OtherEnd(end))) Use(end);
        }
    }

    bool Meet(uint32_t a, uint32_t b) const { return pointOf[a] == pointOf[b]; }
    bool IsUsed(uint32_t end) const { return used[end / 2]; }
    void Use(uint32_t end) { used[end / 2] = true; }

    // An end of an unused segment that meets `end`. Where outlines touch there are several: the first from
    // `searchFrom` on is taken, wrapping around.
    uint32_t FindContinuation(uint32_t end, uint32_t searchFrom) const {
        uint32_t wrapped = kNoEnd;
        for (uint32_t other = firstEndAt[pointOf[end]]; other != kNoEnd; other = nextEndAtSamePoint[other]) {
            if (IsUsed(other)) continue;
            if (other >= searchFrom) return other;
            if (wrapped == kNoEnd) wrapped = other;
        }
        return wrapped;
    }

private:
    Indices pointOf;
    Indices firstEndAt;
    Indices nextEndAtSamePoint;
    std::vector<bool> used;
};

}  // namespace

std::vector<Indices> TraceOutlines(const Indices& cutPoints, const VertexPool& pool) {
    Segments segments(cutPoints, pool);
    std::vector<Indices> outlines;
    for (uint32_t start = 0; start < cutPoints.size(); start += 2) {
        if (segments.IsUsed(start)) continue;
        segments.Use(start);
        Indices& outline = outlines.emplace_back(Indices{cutPoints[start]});
        uint32_t last = OtherEnd(start);
        uint32_t searchFrom = 0;
        while (!segments.Meet(last, start)) {
            outline.push_back(cutPoints[last]);
            const uint32_t next = segments.FindContinuation(last, searchFrom);
            if (next == kNoEnd) break;
            segments.Use(next);
            last = OtherEnd(next);
            searchFrom = next;
        }
    }
    return outlines;
}

}  // namespace Kerfline
