#include "kerfline/core/CapEars.h"

#include "kerfline/core/FlatGeometry.h"
#include "kerfline/core/ListsByKey.h"
#include "kerfline/core/SectionGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Kerfline {
namespace {

struct Contour {
    uint32_t first;  // its nodes are first .. first + count - 1
    uint32_t count;
    double area;  // signed
    Point2 low;
    Point2 high;
    uint32_t holder;  // the smallest outline round it, or itself
};

constexpr uint32_t kNone = UINT32_MAX;

// Ears waiting to be tried, about shortest new edge first. Each candidate holds the squared length of the new
// edge as a float's bits, which sort as it does, above the node. Candidates are filed by those bits' exponent
// and top two bits of mantissa, so that lengths within about a tenth of each other share a bucket, and taken
// from the lowest bucket, the latest first: only short ears need go before long ones, and this takes
// no comparisons that the processor cannot foresee, as a heap's do.
class EarQueue {
public:
    void Clear() {
        for (uint32_t bucket = lowest; bucket <= highest && bucket < kBuckets; ++bucket)
            buckets[bucket].clear();
        lowest = kBuckets;
        highest = 0;
    }

    void Push(uint64_t candidate) {
        const auto bucket = static_cast<uint32_t>(candidate >> (32 + kShift));
        buckets[bucket].push_back(candidate);
        lowest = std::min(lowest, bucket);
        highest = std::max(highest, bucket);
    }

    // Takes the next candidate; false when there is none.
    bool Pop(uint64_t& candidate) {
        while (lowest <= highest && buckets[lowest].empty()) ++lowest;
        if (lowest > highest) return false;
        candidate = buckets[lowest].back();
        buckets[lowest].pop_back();
        return true;
    }

private:
    static constexpr int kShift = 21;  // leaves the sign, the exponent and two bits of mantissa
    static constexpr uint32_t kBuckets = 1u << (32 - kShift);
    std::vector<std::vector<uint64_t>> buckets{kBuckets};
    uint32_t lowest = kBuckets;
    uint32_t highest = 0;
};

// Everything one triangulation works on, kept from cut to cut so that it allocates nothing once warm.
struct Work {
    std::vector<Point2> at;       // by node
    std::vector<uint32_t> point;  // by node: which of the given points it is
    std::vector<uint32_t> contourOf;
    std::vector<uint32_t> previous;
    std::vector<uint32_t> next;
    std::vector<uint8_t> removed;
    std::vector<Contour> contours;
    std::vector<uint8_t> pointUsed;
    std::vector<uint32_t> holes;
    std::vector<uint32_t> concaveCorners;  // of the polygon being cut, see FileConcaveCorners
    struct EdgeStart {
        double left;  // the least x along the edge
        uint32_t edge;
    };
    std::vector<EdgeStart> byLeft;
    // The corners of a polygon that are not convex, in a grid of cells over their bounds, by cell. A corner
    // that turns convex is marked off in `concave`.
    std::vector<uint8_t> concave;  // by node
    ListsByKey cells;
    EarQueue candidates;
    Point2 gridLow{};
    double perColumn = 1;  // columns per unit of x
    double perRow = 1;
    uint32_t columns = 0;
    uint32_t rows = 0;

    // Positions outside the grid are taken to the cells at its edge. A place is clamped to kFarthestCell
    // before it is made a whole number, which one beyond 32 bits would not be.
    static constexpr double kFarthestCell = 1e9;
    uint32_t Column(double x) const {
        const double at = (x - gridLow.x) * perColumn;
        return at > 0 ? std::min(static_cast<uint32_t>(std::min(at, kFarthestCell)), columns - 1) : 0;
    }
    uint32_t Row(double y) const {
        const double at = (y - gridLow.y) * perRow;
        return at > 0 ? std::min(static_cast<uint32_t>(std::min(at, kFarthestCell)), rows - 1) : 0;
    }

    uint32_t AddNode(const Point2& position, uint32_t given, uint32_t contour) {
        at.push_back(position);
        point.push_back(given);
        contourOf.push_back(contour);
        previous.push_back(kNone);
        next.push_back(kNone);
        removed.push_back(0);
        return static_cast<uint32_t>(at.size() - 1);
    }
};

// Whether two edges, each from a node to the next in its outline, meet. Edges that share a corner meet there
// only, unless they fold back along each other.
bool EdgesMeet(const Work& work, uint32_t edge, uint32_t other) {
    const uint32_t edgeEnd = work.next[edge];
    const uint32_t otherEnd = work.next[other];
    const Point2& a = work.at[edge];
    const Point2& b = work.at[edgeEnd];
    const Point2& c = work.at[other];
    const Point2& d = work.at[otherEnd];
    if (edgeEnd == other || otherEnd == edge) {
        // The corner they share, and the far ends.
        const bool forwards = edgeEnd == other;
        const Point2& corner = forwards ? b : a;
        const Point2& from = forwards ? a : b;
        const Point2& to = forwards ? d : c;
        const double dot = (from.x - corner.x) * (to.x - corner.x) + (from.y - corner.y) * (to.y - corner.y);
        return dot > 0 && Doubtful(Orient(corner, from, to), corner, from, to);
    }
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y)) {
        return false;
    }
    return !BothClearlyOnOneSide(a, b, c, d) && !BothClearlyOnOneSide(c, d, a, b);
}

// Whether any two edges of the outlines meet. Edges are taken from left to right, each against those that
// begin before it ends.
bool AnyEdgesMeet(Work& work) {
    std::vector<Work::EdgeStart>& edges = work.byLeft;
    edges.resize(work.at.size());
    for (uint32_t edge = 0; edge < edges.size(); ++edge) {
        edges[edge] = {std::min(work.at[edge].x, work.at[work.next[edge]].x), edge};
    }
    std::ranges::sort(edges, {}, &Work::EdgeStart::left);
    for (size_t i = 0; i < edges.size(); ++i) {
        const Point2& a = work.at[edges[i].edge];
        const Point2& b = work.at[work.next[edges[i].edge]];
        const double right = std::max(a.x, b.x);
        const double bottom = std::min(a.y, b.y);
        const double top = std::max(a.y, b.y);
        for (size_t j = i + 1; j < edges.size() && edges[j].left <= right; ++j) {
            const Point2& c = work.at[edges[j].edge];
            const Point2& d = work.at[work.next[edges[j].edge]];
            if (std::max(c.y, d.y) < bottom || std::min(c.y, d.y) > top) continue;
            if (EdgesMeet(work, edges[i].edge, edges[j].edge)) return true;
        }
    }
    return false;
}

// Whether the point lies inside the contour, counting crossings of a ray towards +x.
bool Inside(const Work& work, const Contour& contour, const Point2& p) {
    if (p.x < contour.low.x || p.x > contour.high.x || p.y < contour.low.y || p.y > contour.high.y)
        return false;
    bool inside = false;
    for (uint32_t node = contour.first; node < contour.first + contour.count; ++node) {
        const Point2& a = work.at[node];
        const Point2& b = work.at[work.next[node]];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Whether the direction from the node towards p lies inside the corner that the polygon makes there.
bool CornerFaces(const Work& work, uint32_t node, const Point2& p) {
    const Point2& at = work.at[node];
    const Point2& before = work.at[work.previous[node]];
    const Point2& after = work.at[work.next[node]];
    const bool fromNext = Orient(at, after, p) > 0;
    const bool toPrevious = Orient(at, p, before) > 0;
    return Orient(before, at, after) > 0 ? fromNext && toPrevious : fromNext || toPrevious;
}

// The edge of the polygon that `start` is a node of that the ray from m towards +x crosses first, and where
// along the ray; kNone where it crosses none.
std::pair<uint32_t, double> NearestEdgeOnRay(const Work& work, uint32_t start, const Point2& m) {
    uint32_t hit = kNone;
    double hitX = INFINITY;
    uint32_t node = start;
    do {
        const Point2& a = work.at[node];
        const Point2& b = work.at[work.next[node]];
        if ((a.y > m.y) != (b.y > m.y)) {
            const double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > m.x && x < hitX) {
                hitX = x;
                hit = node;
            }
        }
        node = work.next[node];
    } while (node != start);
    return {hit, hitX};
}

// The corner that m joins to, seeing it along the ray: the hit edge's corner farther along the ray, unless a
// corner inside the triangle between it, the crossing and m lies nearer the ray's direction. A corner where
// the polygon passes twice, as at an earlier join, is joined where it faces m. kNone where none does.
uint32_t VisibleCorner(const Work& work, uint32_t start, const Point2& m, uint32_t hit, double hitX) {
    const Point2 crossing{hitX, m.y};
    uint32_t target = work.at[hit].x > work.at[work.next[hit]].x ? hit : work.next[hit];
    const Point2 far = work.at[target];
    double bestSlope = std::abs(far.y - m.y) / (far.x - m.x);
    uint32_t node = start;
    do {
        const Point2& p = work.at[node];
        if (p.x > m.x && work.point[node] != work.point[target]) {
            const double o1 = Orient(m, crossing, p);
            const double o2 = Orient(crossing, far, p);
            const double o3 = Orient(far, m, p);
            const double slope = std::abs(p.y - m.y) / (p.x - m.x);
            if (((o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0)) && slope < bestSlope) {
                bestSlope = slope;
                target = node;
            }
        }
        node = work.next[node];
    } while (node != start);
    if (CornerFaces(work, target, m)) return target;
    node = start;
    do {
        if (work.point[node] == work.point[target] && CornerFaces(work, node, m)) return node;
        node = work.next[node];
    } while (node != start);
    return kNone;
}

// Joins the hole into the polygon that `start` is a node of, by a pair of edges from its rightmost corner to
// a corner it sees on the ray towards +x. Returns false where it finds none.
bool JoinHole(Work& work, uint32_t start, const Contour& hole) {
    uint32_t corner = hole.first;
    for (uint32_t node = hole.first; node < hole.first + hole.count; ++node) {
        if (work.at[node].x > work.at[corner].x) corner = node;
    }
    const Point2 m = work.at[corner];
    const auto [hit, hitX] = NearestEdgeOnRay(work, start, m);
    if (hit == kNone) return false;
    const uint32_t target = VisibleCorner(work, start, m, hit, hitX);
    if (target == kNone) return false;

    const uint32_t holeCopy = work.AddNode(m, work.point[corner], work.contourOf[corner]);
    const uint32_t targetCopy = work.AddNode(work.at[target], work.point[target], work.contourOf[target]);
    const uint32_t targetNext = work.next[target];
    const uint32_t cornerPrevious = work.previous[corner];
    work.next[target] = corner;
    work.previous[corner] = target;
    work.next[cornerPrevious] = holeCopy;
    work.previous[holeCopy] = cornerPrevious;
    work.next[holeCopy] = targetCopy;
    work.previous[targetCopy] = holeCopy;
    work.next[targetCopy] = targetNext;
    work.previous[targetNext] = targetCopy;
    return true;
}

bool IsConvexCorner(const Work& work, uint32_t node) {
    return ClearlyLeft(work.at[work.previous[node]], work.at[node], work.at[work.next[node]]);
}

// Up to this many corners that are not convex, an ear is tried against each of them in turn, which is quicker
// than going through the cells of the grid.
constexpr size_t kFewConcaveCorners = 32;

// The triangle of a corner and its neighbours, with its bounds.
struct Ear {
    uint32_t before;
    uint32_t corner;
    uint32_t after;
    Point2 low;
    Point2 high;
};

// Whether the node keeps the triangle from being an ear: a corner that is not convex, inside it, on its
// edges, or too near one to tell. The bounds are tested first, together, with no branch for each test that
// the processor would have to guess, as most corners lie outside them.
[[gnu::always_inline]] inline bool Blocks(const Work& work, const Ear& ear, uint32_t node) {
    const Point2& p = work.at[node];
    const bool within = (p.x >= ear.low.x) & (p.x <= ear.high.x) & (p.y >= ear.low.y) & (p.y <= ear.high.y) &
                        (work.concave[node] != 0);
    if (!within || node == ear.corner || node == ear.before || node == ear.after) [[likely]]
        return false;
    const uint32_t given = work.point[node];
    if (given == work.point[ear.corner] || given == work.point[ear.before] || given == work.point[ear.after])
        return false;
    const Point2& a = work.at[ear.before];
    const Point2& b = work.at[ear.corner];
    const Point2& c = work.at[ear.after];
    const auto notOutside = [&](const Point2& from, const Point2& to) {
        const double orient = Orient(from, to, p);
        return orient >= 0 || Doubtful(orient, from, to, p);
    };
    return notOutside(a, b) && notOutside(b, c) && notOutside(c, a) && !IsConvexCorner(work, node);
}

// Whether the triangle of the node and its neighbours is an ear: clearly convex, with no corner that is not
// convex inside it or on its edges. Where they are few, all those corners are tried; else those filed in the
// cells of the grid that its bounds reach.
bool IsEar(const Work& work, uint32_t corner) {
    const uint32_t before = work.previous[corner];
    const uint32_t after = work.next[corner];
    const Point2& a = work.at[before];
    const Point2& b = work.at[corner];
    const Point2& c = work.at[after];
    if (!ClearlyLeft(a, b, c)) return false;
    const Ear ear{before,
                  corner,
                  after,
                  {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                  {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
    if (work.concaveCorners.size() <= kFewConcaveCorners) {
        for (const uint32_t node : work.concaveCorners) {
            if (Blocks(work, ear, node)) return false;
        }
        return true;
    }
    const uint32_t lastColumn = work.Column(ear.high.x);
    const uint32_t lastRow = work.Row(ear.high.y);
    for (uint32_t row = work.Row(ear.low.y); row <= lastRow; ++row) {
        for (uint32_t column = work.Column(ear.low.x); column <= lastColumn; ++column) {
            for (const uint32_t node : work.cells.Of(row * work.columns + column)) {
                if (Blocks(work, ear, node)) return false;
            }
        }
    }
    return true;
}

// Files the corners of the polygon that `start` is a node of that are not convex, which alone can lie inside
// an ear, in a grid of about as many cells as there are of them.
void FileConcaveCorners(Work& work, uint32_t start) {
    work.concave.resize(work.at.size(), 0);
    work.concaveCorners.clear();
    Point2 low{INFINITY, INFINITY};
    Point2 high{-INFINITY, -INFINITY};
    uint32_t node = start;
    do {
        work.concave[node] = !IsConvexCorner(work, node);
        if (work.concave[node]) {
            work.concaveCorners.push_back(node);
            const Point2& p = work.at[node];
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        node = work.next[node];
    } while (node != start);
    const std::vector<uint32_t>& corners = work.concaveCorners;
    if (corners.size() <= kFewConcaveCorners) return;  // gone through in turn
    const double width = std::max(high.x - low.x, 0.0);
    const double height = std::max(high.y - low.y, 0.0);
    // Square cells, unless the corners lie along a line.
    const double cells = std::max<double>(1, corners.size());
    double side = std::sqrt(width * height / cells);
    if (!(side > 0)) side = std::max(width, height) / cells;
    if (!(side > 0) || !std::isfinite(side)) side = 1;
    work.gridLow = corners.empty() ? Point2{0, 0} : low;
    work.columns = static_cast<uint32_t>(std::clamp(std::floor(width / side) + 1, 1.0, cells));
    work.rows = static_cast<uint32_t>(std::clamp(std::floor(height / side) + 1, 1.0, cells));
    work.perColumn = width > 0 ? work.columns / width : 1;
    work.perRow = height > 0 ? work.rows / height : 1;
    work.cells.Build(size_t{work.columns} * work.rows, [&](auto file) {
        for (const uint32_t corner : corners)
            file(work.Row(work.at[corner].y) * work.columns + work.Column(work.at[corner].x), corner);
    });
}

// Cuts the ear at the node off its polygon, adding the triangle.
void Clip(Work& work, uint32_t ear, Indices& triangles) {
    const uint32_t before = work.previous[ear];
    const uint32_t after = work.next[ear];
    triangles.insert(triangles.end(), {work.point[before], work.point[ear], work.point[after]});
    work.next[before] = after;
    work.previous[after] = before;
    work.removed[ear] = 1;
    work.concave[ear] = 0;
    // A corner only ever grows more convex as ears are cut.
    if (work.concave[before] && IsConvexCorner(work, before)) work.concave[before] = 0;
    if (work.concave[after] && IsConvexCorner(work, after)) work.concave[after] = 0;
}

// Below this many corners, ears are taken in turn round the polygon; above it, those that leave the shortest
// new edge first, which keeps every ear small, so that few corners need be looked at inside it.
constexpr size_t kLeastForShortestFirst = 192;

// Cuts ears off the polygon that `start` is a node of, shortest new edge first, while it has more than three
// corners and ears are found so. Returns a node of what is left.
uint32_t CutShortEars(Work& work, uint32_t start, size_t& count, Indices& triangles) {
    // A candidate is stale once the node's neighbours change, and so the length.
    const auto across = [&](uint32_t node) {
        const auto length =
            static_cast<float>(SquaredDistance(work.at[work.previous[node]], work.at[work.next[node]]));
        return uint64_t{std::bit_cast<uint32_t>(length)} << 32;
    };
    EarQueue& queue = work.candidates;
    queue.Clear();
    const auto offer = [&](uint32_t corner) {
        if (!work.concave[corner]) queue.Push(across(corner) | corner);
    };
    uint32_t node = start;
    do {
        offer(node);
        node = work.next[node];
    } while (node != start);
    uint32_t left = start;
    uint64_t candidate = 0;
    while (count > 3 && queue.Pop(candidate)) {
        const auto ear = static_cast<uint32_t>(candidate);
        if (work.removed[ear] || across(ear) != (candidate & ~uint64_t{UINT32_MAX}) || !IsEar(work, ear))
            continue;
        const uint32_t before = work.previous[ear];
        const uint32_t after = work.next[ear];
        Clip(work, ear, triangles);
        --count;
        left = after;
        offer(before);
        offer(after);
    }
    return left;
}

// Cuts ears off the polygon that `start` is a node of until one triangle is left. Returns false where it
// finds no ear.
bool CutEars(Work& work, uint32_t start, size_t count, Indices& triangles) {
    uint32_t ear = count >= kLeastForShortestFirst ? CutShortEars(work, start, count, triangles) : start;
    // Whatever is left, ears in turn.
    for (size_t misses = 0; count > 3;) {
        if (IsEar(work, ear)) {
            const uint32_t after = work.next[ear];
            Clip(work, ear, triangles);
            --count;
            misses = 0;
            ear = work.next[after];
            continue;
        }
        if (++misses > count) return false;
        ear = work.next[ear];
    }
    if (!IsConvexCorner(work, ear)) return false;
    triangles.insert(triangles.end(),
                     {work.point[work.previous[ear]], work.point[ear], work.point[work.next[ear]]});
    return true;
}

// Reads the chosen outlines into the work as contours of nodes on the plane. Returns false where an outline
// has fewer than three points or encloses nothing, or outlines share a point, as where they touch.
bool ReadContours(std::span<const Vec3> points, std::span<const Indices> outlines,
                  std::span<const uint32_t> chosen, const Vec3& normal, Work& work) {
    const glm::dvec3 n = glm::normalize(glm::dvec3(normal));
    const auto [u, v] = PlaneAxes(n);
    const glm::dvec3 origin = points[outlines[chosen[0]][0]];
    work.pointUsed.assign(points.size(), 0);
    for (const uint32_t which : chosen) {
        const Indices& outline = outlines[which];
        if (outline.size() < 3) return false;
        Contour contour{static_cast<uint32_t>(work.at.size()),
                        static_cast<uint32_t>(outline.size()),
                        SignedArea(outline, points, n),
                        {INFINITY, INFINITY},
                        {-INFINITY, -INFINITY},
                        kNone};
        if (!std::isfinite(contour.area) || contour.area == 0) return false;
        const auto id = static_cast<uint32_t>(work.contours.size());
        for (const uint32_t given : outline) {
            if (work.pointUsed[given]) return false;
            work.pointUsed[given] = 1;
            const Point2 p = Project(points[given], origin, u, v);
            work.AddNode(p, given, id);
            contour.low = {std::min(contour.low.x, p.x), std::min(contour.low.y, p.y)};
            contour.high = {std::max(contour.high.x, p.x), std::max(contour.high.y, p.y)};
        }
        for (uint32_t i = 0; i < contour.count; ++i) {
            const uint32_t node = contour.first + i;
            const uint32_t following = contour.first + (i + 1) % contour.count;
            work.next[node] = following;
            work.previous[following] = node;
        }
        work.contours.push_back(contour);
    }
    return true;
}

// Whether the contours nest as solid and holes: without crossings, each place must be gone round once, or
// not at all, so just inside a solid outline once and just inside a hole's not at all. Then each hole lies
// straight inside a solid one, its holder, and is listed in `work.holes`. This is looked at before the
// crossings, as it is cheaper and finds most overlapping shells.
bool NestOnce(Work& work) {
    std::vector<Contour>& contours = work.contours;
    for (uint32_t c = 0; c < contours.size(); ++c) {
        const Point2& p = work.at[contours[c].first];
        int windings = contours[c].area > 0 ? 1 : -1;
        double holderArea = INFINITY;
        for (uint32_t d = 0; d < contours.size(); ++d) {
            if (d == c || !Inside(work, contours[d], p)) continue;
            windings += contours[d].area > 0 ? 1 : -1;
            if (std::abs(contours[d].area) < holderArea) {
                holderArea = std::abs(contours[d].area);
                contours[c].holder = d;
            }
        }
        if (windings != (contours[c].area > 0 ? 1 : 0)) return false;
        if (contours[c].area < 0) work.holes.push_back(c);
    }
    return true;
}

// Joins each solid contour's holes into it and cuts its ears. Returns false where a hole cannot be joined or
// an ear is not found.
bool CutEachSolid(Work& work, Indices& triangles) {
    const std::vector<Contour>& contours = work.contours;
    // Holes farther along +x first, so that no ray from a later hole passes one not yet joined.
    std::ranges::sort(work.holes, std::greater{}, [&](uint32_t hole) { return contours[hole].high.x; });
    for (uint32_t c = 0; c < contours.size(); ++c) {
        if (contours[c].area < 0) continue;
        size_t count = contours[c].count;
        for (const uint32_t hole : work.holes) {
            if (contours[hole].holder != c) continue;
            if (!JoinHole(work, contours[c].first, contours[hole])) return false;
            count += contours[hole].count + 2;
        }
        FileConcaveCorners(work, contours[c].first);
        if (!CutEars(work, contours[c].first, count, triangles)) return false;
    }
    return true;
}

}  // namespace

bool ClipEars(std::span<const Vec3> points, std::span<const Indices> outlines,
              std::span<const uint32_t> chosen, const Vec3& normal, Indices& triangles) {
    thread_local Work work;
    work.at.clear();
    work.point.clear();
    work.contourOf.clear();
    work.previous.clear();
    work.next.clear();
    work.removed.clear();
    work.contours.clear();
    work.holes.clear();
    if (chosen.empty()) return true;
    // Beyond about this many corners the tessellator's sweep does better.
    constexpr size_t kMostCorners = 4096;
    size_t corners = 0;
    for (const uint32_t which : chosen) corners += outlines[which].size();
    if (corners > kMostCorners || !ReadContours(points, outlines, chosen, normal, work)) return false;
    Point2 low{INFINITY, INFINITY};
    Point2 high{-INFINITY, -INFINITY};
    for (const Contour& contour : work.contours) {
        low = {std::min(low.x, contour.low.x), std::min(low.y, contour.low.y)};
        high = {std::max(high.x, contour.high.x), std::max(high.y, contour.high.y)};
    }
    if (!(high.x > low.x && high.y > low.y) || !NestOnce(work) || AnyEdgesMeet(work)) return false;
    const size_t before = triangles.size();
    if (!CutEachSolid(work, triangles)) {
        triangles.resize(before);
        return false;
    }
    return true;
}

}  // namespace Kerfline
