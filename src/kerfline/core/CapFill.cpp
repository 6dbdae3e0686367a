#include "kerfline/core/CapFill.h"

#include "kerfline/core/CapTessellator.h"
#include "kerfline/core/EdgeTable.h"
#include "kerfline/core/ListsByKey.h"
#include "kerfline/core/MeshCutting.h"
#include "kerfline/core/PointIndex.h"
#include "kerfline/core/SectionGeometry.h"

#include <algorithm>

namespace Kerfline {
namespace {

// A cap's usual texture axes shrink to nothing as the normal nears the z axis. This is the squared sine of
// the angle (about half a degree) within which other axes are used.
constexpr float kAlongZSineSquared = 1e-4f;

constexpr Vec2 kCapCenterUv{0.5f, 0.5f};

// The directions on the plane along which a cap's texture coordinates run.
std::pair<Vec3, Vec3> TextureAxes(const Vec3& n) {
    const bool alongZ = n.x * n.x + n.y * n.y < kAlongZSineSquared;
    const Vec3 tangent = alongZ ? Vec3(0, n.z, -n.y) : Vec3(n.y, -n.x, n.z);
    return {tangent, glm::cross(n, tangent)};
}

// The triangulation may pass through a point that lies on a segment of an outline (to within rounding),
// and then has two edges where the cut triangles have one. Those triangles are split there too, so that
// every edge of the cap meets one of a cut triangle.
class CapSeams {
public:
    CapSeams(const Indices& triangles, std::span<const Vec3> points, double reach)
        : triangles(triangles), points(points), reachSquared(reach * reach), edges(triangles.size()) {
        ForEachEdge([&](uint32_t a, uint32_t b) { ++edges[UndirectedKey(a, b)]; });
    }

    // How many of the cap's triangles have the edge.
    int Count(uint32_t a, uint32_t b) const { return edges.Get(UndirectedKey(a, b)); }

    template <typename Visit>
    bool AllEdges(Visit visit) const {
        return edges.All(visit);
    }

    // The points of the cap from `from` to `to`, both included, that its edges join along the straight line
    // between the two; nothing when there are none between them.
    Indices PointsAlong(uint32_t from, uint32_t to) {
        constexpr size_t kMostPoints = 64;
        if (glm::dvec3(points[from]) == glm::dvec3(points[to])) return {};
        // Rarely needed, so the edges from each point are only listed then.
        if (neighbours.Empty()) {
            neighbours.Build(points.size(), [&](auto file) {
                ForEachEdge([&](uint32_t a, uint32_t b) {
                    file(a, b);
                    file(b, a);
                });
            });
        }
        Indices path{from};
        double reached = 0;
        while (path.size() < kMostPoints) {
            const uint32_t next = NextAlong(path.back(), from, to, reached);
            if (next == UINT32_MAX || next == to) break;
            path.push_back(next);
        }
        if (path.size() < 2) return {};
        path.push_back(to);
        return path;
    }

private:
    template <typename Visit>
    void ForEachEdge(Visit visit) const {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            for (int corner = 0; corner < 3; ++corner)
                visit(triangles[i + corner], triangles[i + (corner + 1) % 3]);
        }
    }

    // The nearest point beyond `reached` that an edge joins to `at` along the line from `from` to `to`, with
    // `reached` moved on to it; UINT32_MAX where there is none.
    uint32_t NextAlong(uint32_t at, uint32_t from, uint32_t to, double& reached) const {
        uint32_t best = UINT32_MAX;
        double bestParameter = 0;
        for (const uint32_t next : neighbours.Of(at)) {
            const PlaceAlong place = Along(points[next], points[from], points[to]);
            if (place.t <= reached || place.t > 1 || place.offSquared > reachSquared) continue;
            if (best == UINT32_MAX || place.t < bestParameter) {
                best = next;
                bestParameter = place.t;
            }
        }
        if (best != UINT32_MAX) reached = bestParameter;
        return best;
    }

    const Indices& triangles;
    std::span<const Vec3> points;
    double reachSquared;  // how near the line from `from` to `to` a point lies along it
    EdgeTable edges;
    ListsByKey neighbours;  // the points that edges join to each point
};

// Where each segment of the outlines lies on the cap: along one of its edges, split into several, or along
// none, where shells touch. The counts are kept only where they are to be judged.
struct SegmentsOnCap {
    // Each edge of a cut triangle that lies along the outline, by how often it goes from its lower point less
    // how often it goes back.
    EdgeTable turns;
    // Segments along no edge of the cap, counted alike.
    EdgeTable unplaced;
    // The segments that the cap splits, with the points of the cap along them.
    std::vector<std::pair<size_t, Indices>> splits;
    bool allOnPoints = true;
};

SegmentsOnCap PlaceSegments(CapSeams& seams, std::span<const Vec3> points, PointIndex& distinct,
                            const InternalData& data, size_t capEdges, bool counted) {
    const size_t segments = data.segmentTriangles.size();
    SegmentsOnCap placed{EdgeTable(counted ? segments + capEdges : 0), EdgeTable(counted ? segments : 0), {}};
    const auto turn = [](uint32_t from, uint32_t to) { return from < to ? 1 : -1; };
    for (size_t segment = 0; segment < segments; ++segment) {
        const uint32_t from = distinct.Identify(data.pool.Position(data.AddedVertices[2 * segment]));
        const uint32_t to = distinct.Identify(data.pool.Position(data.AddedVertices[2 * segment + 1]));
        if (from == to) continue;
        if (from >= points.size() || to >= points.size()) {
            placed.allOnPoints = false;
            return placed;
        }
        if (seams.Count(from, to) > 0) {
            if (counted) placed.turns[UndirectedKey(from, to)] += turn(from, to);
            continue;
        }
        Indices rim = seams.PointsAlong(from, to);
        if (rim.size() < 3) {
            // Where shells touch, their segments go both ways along one line, inside the cap.
            if (counted) placed.unplaced[UndirectedKey(from, to)] += turn(from, to);
            continue;
        }
        for (size_t i = 0; counted && i + 1 < rim.size(); ++i)
            placed.turns[UndirectedKey(rim[i], rim[i + 1])] += turn(rim[i], rim[i + 1]);
        placed.splits.emplace_back(segment, std::move(rim));
    }
    return placed;
}

// Splits the cut triangles where the cap has points along their cut edges. Returns false when a segment's
// end is no point of the cap, or, with `judge`, when an edge along the rim of the cap meets no cut edge, or a
// segment of an outline is neither an edge of the cap nor split into edges of it, nor gone back along.
bool SplitSegmentsAtSeams(const Indices& triangles, std::span<const Vec3> points, PointIndex& distinct,
                          InternalData& data, bool judge) {
    CapSeams seams(triangles, points, data.tolerance.Distance(kAlongLineReach));
    const SegmentsOnCap placed = PlaceSegments(seams, points, distinct, data, triangles.size(), judge);
    if (!placed.allOnPoints) return false;
    // Segments of one edge that the cap does not have must go there and back.
    bool meets = !judge || placed.unplaced.All([](uint64_t, int sum) { return sum == 0; });
    // An edge of the cap that one of its triangles has, or three, must meet cut triangles' edges. Where
    // shells overlap, a segment may run inside the cap, along an edge that two of its triangles have, or
    // along another shell's segment. Segments that go there and back enclose nothing.
    meets = meets && (!judge || seams.AllEdges([&](uint64_t edge, int count) {
                return count % 2 == 0 || placed.turns.Get(edge) != 0;
            }));

    for (const auto& [segment, rim] : placed.splits) {
        const uint32_t tail = data.AddedVertices[2 * segment];
        const uint32_t head = data.AddedVertices[2 * segment + 1];
        const Vertex start = data.pool.At(tail);
        const Vertex end = data.pool.At(head);
        Indices path{tail};
        for (size_t i = 1; i + 1 < rim.size(); ++i) {
            path.push_back(data.pool.Add(PointBetween(start, end, points[rim[i]])));
        }
        path.push_back(head);
        SplitSegmentTriangles(data, segment, path);
    }
    return meets;
}

// Splits the cut triangles along the edges of the outlines that the cap splits, at its points there: each
// segment that lies along one of `splits`, either way.
void SplitAtTheCapsPoints(std::span<const CapTriangles::Split> splits, std::span<const Vec3> points,
                          PointIndex& distinct, InternalData& data) {
    // Each split's number plus one, by its edge.
    EdgeTable splitOf(splits.size());
    for (size_t i = 0; i < splits.size(); ++i)
        splitOf[UndirectedKey(splits[i].from, splits[i].to)] = static_cast<int>(i + 1);
    for (size_t segment = 0; segment < data.segmentTriangles.size(); ++segment) {
        const uint32_t tail = data.AddedVertices[2 * segment];
        const uint32_t head = data.AddedVertices[2 * segment + 1];
        const uint32_t from = distinct.Identify(data.pool.Position(tail));
        const uint32_t to = distinct.Identify(data.pool.Position(head));
        const int which = splitOf.Get(UndirectedKey(from, to));
        if (from == to || which == 0) continue;
        const CapTriangles::Split& split = splits[which - 1];
        const Vertex start = data.pool.At(tail);
        const Vertex end = data.pool.At(head);
        Indices path{tail};
        for (size_t i = 0; i < split.along.size(); ++i) {
            const uint32_t point =
                split.from == from ? split.along[i] : split.along[split.along.size() - 1 - i];
            path.push_back(data.pool.Add(PointBetween(start, end, points[point])));
        }
        path.push_back(head);
        SplitSegmentTriangles(data, segment, path);
    }
}

// The outlines' corners as distinct points, which the triangulation must see as one where outlines meet.
struct CapPoints {
    explicit CapPoints(size_t capacity) : distinct(capacity) {
        positions.reserve(capacity);
        cutPointAt.reserve(capacity);
    }

    PointIndex distinct;
    std::vector<Vec3> positions;  // the outlines' corners, then the crossings that the triangulation adds
    Indices cutPointAt;           // the cut point of each corner
    std::vector<Indices> contours;
};

CapPoints DistinctCorners(const std::vector<Indices>& outlines, const VertexPool& pool) {
    size_t cornerCount = 0;
    for (const Indices& outline : outlines) cornerCount += outline.size();
    CapPoints cap(cornerCount);
    cap.contours.resize(outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        cap.contours[i].reserve(outlines[i].size());
        for (const uint32_t cutPoint : outlines[i]) {
            const Vec3& position = pool.Position(cutPoint);
            const uint32_t point = cap.distinct.Identify(position);
            if (point == cap.positions.size()) {
                cap.positions.push_back(position);
                cap.cutPointAt.push_back(cutPoint);
            }
            cap.contours[i].push_back(point);
        }
    }
    return cap;
}

// The area that the outlines enclose: each shell its own section, holes taken away, and the shared part of
// shells that overlap twice. The centre of each outline round solid is added to `faceCenters`.
double EnclosedArea(const CapPoints& cap, const Vec3& normal, std::vector<Vec3>& faceCenters) {
    double enclosed = 0;
    for (const Indices& contour : cap.contours) {
        if (contour.size() < 3) continue;
        const double area = SignedArea(contour, cap.positions, normal);
        enclosed += area;
        if (area <= 0) continue;
        glm::dvec3 sum{};
        for (const uint32_t point : contour) sum += cap.positions[point];
        faceCenters.push_back(Vec3(sum / static_cast<double>(contour.size())));
    }
    return enclosed;
}

// The weights of every point of the cap: a cut point's own, or a mixture of those that a crossing lies
// between.
std::vector<BoneWeight> CapWeights(const CapPoints& cap, const CapTriangles& triangles,
                                   const VertexPool& pool) {
    const size_t corners = cap.cutPointAt.size();
    std::vector<BoneWeight> weights(corners + triangles.crossings.size());
    for (size_t i = 0; i < corners; ++i) weights[i] = pool.At(cap.cutPointAt[i]).boneWeight;
    for (size_t i = 0; i < triangles.crossings.size(); ++i) {
        const CapTriangles::Crossing& crossing = triangles.crossings[i];
        std::vector<BoneWeight> parts;
        for (int slot = 0; slot < 4; ++slot) {
            if (crossing.weights[slot] <= 0) continue;
            BoneWeight part = weights[crossing.from[slot]];
            part.weights *= crossing.weights[slot];
            parts.push_back(part);
        }
        weights[corners + i] = MeshCutting::GetBoneweightCenter(parts);
    }
    return weights;
}

// Gives each side the cap's triangles, facing away from it, with points of their own whose texture
// coordinates are their positions on the plane about the section's centre.
void AddCap(const CapPoints& cap, const Indices& triangles, std::span<const BoneWeight> weights,
            InternalData& data) {
    const Vec3 n = data.Plane.LocalNormal();
    const Vec3 center = MeshCutting::GetVerticeCenter(std::span(cap.positions).first(cap.cutPointAt.size()));
    const auto [tangent, bitangent] = TextureAxes(n);
    for (const int side : {kFrontSide, kBackSide}) {
        // The triangles go round the way the outlines do, so those of a solid face the back side's way.
        const Vec3 normal = side == kFrontSide ? -n : n;
        const auto first = static_cast<uint32_t>(data.pool.Size());
        for (size_t i = 0; i < cap.positions.size(); ++i) {
            const Vec3 offset = cap.positions[i] - center;
            const Vec2 uv = kCapCenterUv + Vec2(glm::dot(offset, bitangent), glm::dot(offset, tangent));
            data.pool.Add({cap.positions[i], normal, uv, weights.empty() ? BoneWeight{} : weights[i]});
        }
        DynamicMesh& mesh = data.Sides[side];
        for (size_t i = 0; i < triangles.size(); i += 3) {
            AddWoundTriangle(mesh, side == kBackSide, first + triangles[i], first + triangles[i + 1],
                             first + triangles[i + 2], mesh.SubIndices.size() - 1);
        }
    }
}

// Splits the cut triangles where the cap has points along their edges, unless it meets them exactly. Returns
// false where the cap would leave a crack.
//
// Rounding may leave an outline that the triangulation reads otherwise than the cut triangles do, where a
// plane runs along a face or an edge, or shells touch. Such a cap would leave a crack. Where shells overlap,
// as those of the art do, and rounding leaves a seam unmatched, the cap still covers their union exactly and
// meets the cut edges there along their line, without sharing their points: the outlines then enclose more
// than the cap covers. A single solid is not cut then, rather than left with a crack.
bool MeetTheCutEdges(const TracedOutlines& traced, bool segmentsOnly, bool closedOutlines,
                     double enclosedArea, const CapTriangles& triangles, CapPoints& cap, InternalData& data) {
    // A cap that meets closed outlines exactly has nothing to split along them. An outline of two points, a
    // fold there and back, is given no triangles, and the cap may have points along it.
    if (triangles.exact && closedOutlines) return true;
    if (triangles.splitExactly) {
        // Crossings split the outlines where the cap has points of its own, and nowhere else.
        SplitAtTheCapsPoints(triangles.splits, cap.positions, cap.distinct, data);
        return true;
    }
    // Where shells overlap, the cap is kept however it meets the cut edges, which need then only be split.
    // They do where the outlines enclose more than the cap covers. A face in the plane takes its area off
    // what they enclose, even where it lies inside another shell, so that the areas no longer tell; there,
    // outlines that do not close by themselves, as those of overlapping shells that were cut before, are
    // taken for such shells too.
    const double covered =
        SummedArea(triangles.triangles, [&](uint32_t point) { return glm::dvec3(cap.positions[point]); });
    const bool outlinesClose = traced.allClosed && segmentsOnly;
    const bool overlaps =
        enclosedArea > covered * (1 + kAreaRoundingShare) || (!data.facesInPlane.empty() && !outlinesClose);
    return SplitSegmentsAtSeams(triangles.triangles, cap.positions, cap.distinct, data, !overlaps) ||
           overlaps;
}

}  // namespace

std::string_view FillFace(const TracedOutlines& traced, bool segmentsOnly, InternalData& data,
                          std::vector<Vec3>& faceCenters) {
    CapPoints cap = DistinctCorners(traced.outlines, data.pool);
    const Vec3 n = data.Plane.LocalNormal();
    const double enclosedArea = EnclosedArea(cap, n, faceCenters);

    // An outline of two points is a fold there and back.
    const bool closedOutlines =
        traced.allClosed && segmentsOnly &&
        std::ranges::all_of(cap.contours, [](const Indices& contour) { return contour.size() >= 3; });
    CapTriangles triangles;
    // A section that the triangulation cannot read is not cut, rather than capped with a guess. The edges
    // of faces in the plane share their triangle, which is split along one of them only, so crossings are
    // not looked for where there are any.
    if (!TriangulateSection(cap.positions, cap.contours, n, data.tolerance.SamePoint(),
                            closedOutlines && data.facesInPlane.empty(), triangles))
        return "the tessellator fails on the section";
    if (triangles.triangles.empty()) return {};

    const bool skinned = data.pool.Target().HasBoneWeight();
    const std::vector<BoneWeight> weights =
        skinned ? CapWeights(cap, triangles, data.pool) : std::vector<BoneWeight>{};
    for (const CapTriangles::Crossing& crossing : triangles.crossings) {
        cap.positions.push_back(crossing.position);
        cap.distinct.Identify(crossing.position);
    }
    if (!MeetTheCutEdges(traced, segmentsOnly, closedOutlines, enclosedArea, triangles, cap, data))
        return "the cap would leave a crack along the section";
    AddCap(cap, triangles.triangles, weights, data);
    return {};
}

}  // namespace Kerfline
