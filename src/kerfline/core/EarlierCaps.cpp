#include "kerfline/core/EarlierCaps.h"

#include "kerfline/core/ListsByKey.h"
#include "kerfline/core/PointIndex.h"
#include "kerfline/core/SectionGeometry.h"

#include <algorithm>

namespace Kerfline {
namespace {

// Each end looks through all the segments, so a mesh with many holes, which would have many, is left as it
// is.
constexpr size_t kMostEnds = 256;

// The segments of one cut as a graph of distinct points, with the points where outlines end and begin.
class SegmentGraph {
public:
    explicit SegmentGraph(const InternalData& data)
        : reach(data.tolerance.Distance(kOnEarlierCapReach)), data(data), pointOf(data.AddedVertices.size()) {
        const Indices& added = data.AddedVertices;
        PointIndex distinct(added.size());
        for (size_t end = 0; end < added.size(); ++end)
            pointOf[end] = distinct.Identify(data.pool.Position(added[end]));
        cutPointOf.resize(distinct.Size());
        for (size_t end = 0; end < added.size(); ++end) cutPointOf[pointOf[end]] = added[end];
        FindEndsAndStarts();
        outgoing.Build(cutPointOf.size(), [&](auto file) {
            for (uint32_t segment = 0; segment < Segments(); ++segment) {
                if (From(segment) != To(segment)) file(From(segment), segment);
            }
        });
    }

    size_t Points() const { return cutPointOf.size(); }
    size_t Segments() const { return pointOf.size() / 2; }
    uint32_t From(size_t segment) const { return pointOf[2 * segment]; }
    uint32_t To(size_t segment) const { return pointOf[2 * segment + 1]; }
    uint32_t CutPointOf(uint32_t point) const { return cutPointOf[point]; }
    std::span<const uint32_t> Leaving(uint32_t point) const { return outgoing.Of(point); }

    glm::dvec3 Position(uint32_t point) const { return data.pool.Position(cutPointOf[point]); }
    glm::dvec3 Direction(size_t segment) const {
        return glm::normalize(Position(To(segment)) - Position(From(segment)));
    }
    glm::dvec3 Normal() const { return data.Plane.LocalNormal(); }

    // Where along the segment the point lies, from 0 at its start to 1 at its end, or -1 when off it.
    double PlaceOn(uint32_t point, size_t segment) const {
        if (Position(From(segment)) == Position(To(segment))) return -1;
        const PlaceAlong place = Along(Position(point), Position(From(segment)), Position(To(segment)));
        return place.Within(reach) ? place.t : -1;
    }

    const double reach;  // how far off a segment a point may lie and still be on it
    // Points where more segments come in than leave, once for each more, and where more leave. Every
    // point's surplus is that of its segments, so the two are as many.
    Indices ends;
    Indices starts;

private:
    void FindEndsAndStarts() {
        std::vector<int> surplus(Points(), 0);
        for (size_t segment = 0; segment < Segments(); ++segment) {
            if (From(segment) == To(segment)) continue;
            --surplus[From(segment)];
            ++surplus[To(segment)];
        }
        for (uint32_t point = 0; point < Points(); ++point) {
            for (int i = 0; i < surplus[point]; ++i) ends.push_back(point);
            for (int i = 0; i < -surplus[point]; ++i) starts.push_back(point);
        }
    }

    const InternalData& data;
    Indices pointOf;  // by end of a segment, its distinct point
    Indices cutPointOf;
    ListsByKey outgoing;
};

// How a way out of an end goes on from a segment that comes in. The wall that ends there has its solid on
// its left, and the earlier cap goes on from it to the left, so a way that turns left comes before any that
// does not; among those alike, the straightest comes first.
struct Turn {
    bool left = false;
    double straightness = -INFINITY;

    auto operator<=>(const Turn&) const = default;
};

// Finds the way on from each end along the earlier caps, and takes the starts that they reach.
class WayFinder {
public:
    explicit WayFinder(const SegmentGraph& graph)
        : graph(graph), startUsed(graph.starts.size(), 0), passed(graph.Points(), UINT32_MAX) {}

    // The way from the end to a start not yet taken, as the points passed, or nothing when none is found.
    Indices WayOn(uint32_t end) {
        if (const size_t beside = StartBeside(end); beside < graph.starts.size()) {
            startUsed[beside] = 1;
            return {end, graph.starts[beside]};
        }
        for (const auto& [segment, at] : WaysOutOf(end)) {
            if (Follow(end, segment, at)) return path;
        }
        return {};
    }

private:
    // A start that rounding has left beside the end, which is joined to it straight away.
    size_t StartBeside(uint32_t end) const {
        size_t beside = 0;
        while (beside < graph.starts.size() &&
               (startUsed[beside] ||
                glm::distance(graph.Position(graph.starts[beside]), graph.Position(end)) > graph.reach)) {
            ++beside;
        }
        return beside;
    }

    // The segments along which the way on may begin, and where along them, tried in turn: those that the end
    // lies inside, and then those that leave it, where it ends at a point of the cap's segments. Rounding
    // leaves clusters of points where a plane passes beside a corner, and an end may seem to lie inside a
    // segment whose head leads only back to it.
    std::vector<std::pair<uint32_t, double>> WaysOutOf(uint32_t end) const {
        std::vector<std::pair<uint32_t, double>> ways;
        for (uint32_t k = 0; k < graph.Segments(); ++k) {
            if (graph.From(k) == graph.To(k) || graph.From(k) == end || graph.To(k) == end) continue;
            const double t = graph.PlaceOn(end, k);
            if (t > 0 && t < 1) ways.emplace_back(k, t);
        }
        for (const uint32_t way : LeavingByTurn(end)) ways.emplace_back(way, 0);
        return ways;
    }

    // The segments that leave the end, ranked by how they go on from those that come in (see Turn). Where the
    // new plane runs along the edge between an earlier cap and a wall, the section there has no width: it is
    // folded there and back, and the folds come in and leave on either side. A segment that comes in from
    // where one leaves to is such a fold, and is passed over unless all are.
    Indices LeavingByTurn(uint32_t end) const {
        const auto folded = [&](size_t in) {
            return std::ranges::any_of(graph.Leaving(end),
                                       [&](uint32_t out) { return graph.To(out) == graph.From(in); });
        };
        std::vector<glm::dvec3> unfolded;
        std::vector<glm::dvec3> all;
        for (size_t k = 0; k < graph.Segments(); ++k) {
            if (graph.From(k) == graph.To(k) || graph.To(k) != end) continue;
            all.push_back(graph.Direction(k));
            if (!folded(k)) unfolded.push_back(graph.Direction(k));
        }
        const std::vector<glm::dvec3>& headings = unfolded.empty() ? all : unfolded;
        if (headings.empty()) return {};
        std::vector<std::pair<Turn, uint32_t>> leaving;
        for (const uint32_t out : graph.Leaving(end)) {
            const glm::dvec3 way = graph.Direction(out);
            Turn best;
            for (const glm::dvec3& heading : headings) {
                best = std::max(best, Turn{glm::dot(graph.Normal(), glm::cross(heading, way)) > 0,
                                           glm::dot(way, heading)});
            }
            leaving.emplace_back(best, out);
        }
        std::ranges::stable_sort(leaving, std::greater{}, &std::pair<Turn, uint32_t>::first);
        Indices ways;
        for (const auto& [turn, way] : leaving) ways.push_back(way);
        return ways;
    }

    // The nearest start not yet taken on the segment beyond `at`, or SIZE_MAX.
    size_t NearestStartAhead(uint32_t segment, double at) const {
        size_t nearest = SIZE_MAX;
        double nearestAt = 2;
        for (size_t i = 0; i < graph.starts.size(); ++i) {
            if (startUsed[i]) continue;
            const double t =
                graph.starts[i] == graph.To(segment) ? 1 : graph.PlaceOn(graph.starts[i], segment);
            if (t > at && t < nearestAt) {
                nearest = i;
                nearestAt = t;
            }
        }
        return nearest;
    }

    // The segments that leave the point, the straightest on from the heading first.
    Indices WaysOn(uint32_t point, const glm::dvec3& heading) const {
        Indices ways(graph.Leaving(point).begin(), graph.Leaving(point).end());
        std::ranges::sort(ways, std::greater{},
                          [&](uint32_t way) { return glm::dot(graph.Direction(way), heading); });
        return ways;
    }

    // Follows the way from the end, beginning at `at` along `segment`, to the nearest start not yet taken,
    // into `path`. At each point it goes on as straight as it can; where that leads only back to where it has
    // been, as round a fold there and back or a cluster of points beside a corner, the next way is tried: a
    // search depth first, with the ways on from each point passed after the end on a stack.
    bool Follow(uint32_t end, uint32_t segment, double at) {
        const uint32_t attempt = attempts++;
        path.assign({end});
        passed[end] = attempt;
        std::vector<std::pair<Indices, size_t>> branches;  // the ways on from a point, and the next to try
        for (size_t steps = 0; steps < 2 * graph.Segments(); ++steps) {
            if (const size_t nearest = NearestStartAhead(segment, at); nearest != SIZE_MAX) {
                startUsed[nearest] = 1;
                path.push_back(graph.starts[nearest]);
                return true;
            }
            const uint32_t next = graph.To(segment);
            if (passed[next] != attempt) {
                passed[next] = attempt;
                path.push_back(next);
                branches.emplace_back(WaysOn(next, graph.Direction(segment)), 0);
            }
            while (!branches.empty() && branches.back().second == branches.back().first.size()) {
                branches.pop_back();
                path.pop_back();
            }
            if (branches.empty()) return false;
            segment = branches.back().first[branches.back().second++];
            at = 0;
        }
        return false;
    }

    const SegmentGraph& graph;
    std::vector<uint8_t> startUsed;
    // Which points each attempt at a way has passed or found to lead nowhere, by the attempt's number.
    std::vector<uint32_t> passed;
    uint32_t attempts = 0;
    Indices path;
};

}  // namespace

bool CloseAlongEarlierCaps(const InternalData& data, Indices& cutPoints) {
    const SegmentGraph graph(data);
    if (graph.ends.empty() || graph.ends.size() > kMostEnds) return false;
    WayFinder finder(graph);
    Indices closures;
    for (const uint32_t end : graph.ends) {
        const Indices way = finder.WayOn(end);
        if (way.empty()) return false;
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            closures.push_back(graph.CutPointOf(way[i]));
            closures.push_back(graph.CutPointOf(way[i + 1]));
        }
    }
    cutPoints.insert(cutPoints.end(), closures.begin(), closures.end());
    return true;
}

}  // namespace Kerfline
