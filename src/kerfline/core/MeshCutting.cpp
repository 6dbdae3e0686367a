#include "kerfline/core/MeshCutting.h"

#include "kerfline/core/CapTessellator.h"
#include "kerfline/core/CutOutlines.h"
#include "kerfline/core/DynamicMesh.h"
#include "kerfline/core/MeshSeperation.h"
#include "kerfline/core/PointIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Kerfline::MeshCutting {
namespace {

using Engine::LerpUnclamped;
using Engine::Normalized;

// A side with no vertex farther from the plane than this would be a flat piece.
constexpr float kLeastPieceThickness = Engine::kSamePointDistance;

// A cap's usual texture axes shrink to nothing as the normal nears the z axis. This is the squared sine
// of the angle (about half a degree) within which other axes are used.
constexpr float kAlongZSineSquared = 1e-4f;

constexpr Vec2 kCapCenterUv{0.5f, 0.5f};

// What is known of a vertex. Or-ing the flags of several vertices tells where any of them lies.
enum PlaceFlags : uint8_t {
    kInFront = 1,
    kBehind = 2,
    kOnBothSides = kInFront | kBehind,
    kClearInFront = 4,
    kClearBehind = 8,
    kClearOnBothSides = kClearInFront | kClearBehind,
};

std::vector<uint8_t> PlaceVertices(std::span<const Vec3> vertices, const VirtualPlane plane) {
    std::vector<uint8_t> places(vertices.size());
    std::ranges::transform(vertices, places.begin(), [plane](const Vec3& vertex) {
        const float distance = plane.SignedDistance(vertex);
        if (!std::isfinite(distance)) throw std::invalid_argument("a position or the plane is not finite");
        if (distance > kLeastPieceThickness) return kInFront | kClearInFront;
        if (distance < -kLeastPieceThickness) return kBehind | kClearBehind;
        return plane.GetSide(vertex) == kFrontSide ? +kInFront : +kBehind;
    });
    return places;
}

// The working state of one cut.
struct InternalData {
    InternalData(const VirtualMesh& mesh, const VirtualPlane& plane)
        : Plane(plane), pool(mesh), places(PlaceVertices(mesh.Vertices, plane)) {
        for (DynamicMesh& side : Sides) side.SubIndices.resize(mesh.SubMeshes.size() + 1);
    }

    const VirtualPlane& Plane;
    VertexPool pool;
    std::vector<uint8_t> places;
    std::array<DynamicMesh, 2> Sides;
    Indices AddedVertices;  // the two cut points of every crossed triangle

    // For each pair of cut points, where the two triangles went that have it as an edge, one on each side.
    struct SegmentTriangles {
        uint32_t subMesh;
        std::array<uint32_t, 2> offset;  // into the side's indices of that submesh
    };
    std::vector<SegmentTriangles> segmentTriangles;
};

// Where the plane crosses the edge from `front` to `back`, as a share of the way. Always measured from the
// front corner, so both triangles of an edge get the same point, bit for bit.
float CutShare(const Vec3& front, const Vec3& back, const VirtualPlane& plane) {
    const Vec3 edge = back - front;
    const float t = plane.Raycast({front, Normalized(edge)}) / glm::length(edge);
    // An edge lying in the plane gives no number at all.
    return std::isnan(t) || t > 1 || plane.SignedDistance(back) >= 0 ? 1 : t;
}

// The cut point on the edge between the mesh's vertices `front` and `back`, written into `point`.
void CutPoint(const VirtualMesh& mesh, uint32_t front, uint32_t back, int part, const VirtualPlane& plane,
              Vertex& point) {
    const Vec3& from = mesh.Vertices[front];
    const Vec3& to = mesh.Vertices[back];
    const float t = CutShare(from, to, plane);
    point.position = t == 1 ? to : from + (to - from) * t;
    point.normal = LerpUnclamped(mesh.Normals[front], mesh.Normals[back], t);
    point.uv = LerpUnclamped(mesh.UVs[front], mesh.UVs[back], t);
    if (mesh.HasBoneWeight()) {
        const BoneWeight& weightFrom = mesh.BoneWeights[front];
        point.boneWeight = {weightFrom.bones,
                            LerpUnclamped(weightFrom.weights, mesh.BoneWeights[back].weights, t)};
    }
    point.part = part;
}

void AddWoundTriangle(DynamicMesh& mesh, bool forwards, uint32_t a, uint32_t b, uint32_t c, size_t subMesh) {
    mesh.AddTriangle(forwards ? a : c, b, forwards ? c : a, subMesh);
}

// Run for every crossed triangle: everything it calls is built into it, which keeps its pushes from becoming
// calls.
[[gnu::flatten]] void CutTriangle(size_t subMesh, std::span<const uint32_t, 3> triangle, InternalData& data) {
    const auto sideOf = [&](int corner) {
        return data.places[triangle[corner]] & kInFront ? kFrontSide : kBackSide;
    };
    const int loneCorner = sideOf(0) == sideOf(1) ? 2 : sideOf(0) == sideOf(2) ? 1 : 0;
    const int loneSide = sideOf(loneCorner);
    const int wideSide = 1 - loneSide;

    // The plane crosses the edges from a[front] to a[back] and from b[front] to b[back].
    std::array<uint32_t, 2> a{};
    std::array<uint32_t, 2> b{};
    a[loneSide] = b[loneSide] = triangle[loneCorner];
    a[wideSide] = triangle[loneCorner == 0 ? 1 : 0];
    b[wideSide] = triangle[loneCorner == 2 ? 1 : 2];

    const VirtualMesh& mesh = data.pool.Target();
    int part = kNoPart;
    if (mesh.HasAssignments()) {
        const std::vector<int>& parts = mesh.Assignments;
        part = parts[a[kFrontSide]] == parts[a[kBackSide]]   ? parts[a[kFrontSide]]
               : parts[b[kFrontSide]] == parts[b[kBackSide]] ? parts[b[kFrontSide]]
                                                             : kNoPart;
    }
    const uint32_t pointA = data.pool.AddUnset();
    const uint32_t pointB = data.pool.AddUnset();
    CutPoint(mesh, a[kFrontSide], a[kBackSide], part, data.Plane, data.pool.Added(pointA));
    CutPoint(mesh, b[kFrontSide], b[kBackSide], part, data.Plane, data.pool.Added(pointB));
    // The parts face the way the whole did. Vertex normals cannot be trusted for that: on a smoothed spike
    // or a bent joint they may lean past the triangle's own plane.
    const bool aBeforeB = loneCorner != 1;

    // The segment is kept in the direction that goes counter-clockwise about the normal round the solid's
    // section. The lone corner's part of the triangle runs from pointA to pointB when aBeforeB; a cap
    // turns the other way round its piece, and the front's cap faces against the normal.
    const bool aToB = aBeforeB == (loneSide == kFrontSide);
    data.AddedVertices.push_back(aToB ? pointA : pointB);
    data.AddedVertices.push_back(aToB ? pointB : pointA);
    InternalData::SegmentTriangles& held = data.segmentTriangles.emplace_back();
    held.subMesh = static_cast<uint32_t>(subMesh);
    for (const int side : {kFrontSide, kBackSide}) {
        held.offset[side] = static_cast<uint32_t>(data.Sides[side].SubIndices[subMesh].size());
    }
    AddWoundTriangle(data.Sides[loneSide], aBeforeB, a[loneSide], pointA, pointB, subMesh);
    AddWoundTriangle(data.Sides[wideSide], !aBeforeB, a[wideSide], pointA, pointB, subMesh);
    AddWoundTriangle(data.Sides[wideSide], aBeforeB, a[wideSide], b[wideSide], pointB, subMesh);
}

// Gives every triangle to its side or splits it. Returns the flags of all their corners together. Throws
// std::invalid_argument for an index out of range, checked here before any is used.
unsigned SortTriangles(size_t subMesh, std::span<const uint32_t> indices, InternalData& data) {
    const uint8_t* places = data.places.data();
    const size_t vertexCount = data.places.size();
    // One pass for the largest index, which the compiler does several at a time, before any is read.
    uint32_t largest = 0;
    for (const uint32_t index : indices) largest = std::max(largest, index);
    if (!indices.empty()) CheckTriangle(largest, vertexCount);
    const auto placeOf = [&](size_t i) {
        return places[indices[i]] | places[indices[i + 1]] | places[indices[i + 2]];
    };
    for (DynamicMesh& side : data.Sides) side.SubIndices[subMesh].reserve(indices.size());

    unsigned reached = 0;
    for (size_t first = 0, end = 0; first < indices.size(); first = end) {
        const unsigned place = placeOf(first);
        const unsigned where = place & kOnBothSides;
        reached |= place;
        end = first + 3;
        if (where == kOnBothSides) {
            CutTriangle(subMesh, indices.subspan(first).first<3>(), data);
            continue;
        }
        // Neighbours in the list are mostly neighbours in space, so whole runs go to one side.
        for (; end < indices.size(); end += 3) {
            const unsigned next = placeOf(end);
            if ((next & kOnBothSides) != where) break;
            reached |= next;
        }
        Indices& side = data.Sides[where == kInFront ? kFrontSide : kBackSide].SubIndices[subMesh];
        side.insert(side.end(), indices.begin() + first, indices.begin() + end);
    }
    return reached;
}

double SignedArea(std::span<const uint32_t> outline, std::span<const Vec3> points, const Vec3& normal) {
    const glm::dvec3 origin = points[outline[0]];
    glm::dvec3 sum{};
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        sum +=
            glm::cross(glm::dvec3(points[outline[i]]) - origin, glm::dvec3(points[outline[i + 1]]) - origin);
    }
    return glm::dot(sum, glm::dvec3(normal)) / 2;
}

// The directions on the plane along which a cap's texture coordinates run.
std::pair<Vec3, Vec3> TextureAxes(const Vec3& n) {
    const bool alongZ = n.x * n.x + n.y * n.y < kAlongZSineSquared;
    const Vec3 tangent = alongZ ? Vec3(0, n.z, -n.y) : Vec3(n.y, -n.x, n.z);
    return {tangent, glm::cross(n, tangent)};
}

// Replaces the triangle at `offset`, which has an edge between `from` and `to`, by a fan that has the points
// of `path` (from `from` to `to`) along that edge, winding as it did. The edge from path[i] to path[i + 1]
// is then that of the triangle at `offset` for i = 0 and of the (i - 1)th one added for the others; counted
// from the end of the path instead when the result is kReversed.
enum class Split { kNone, kForwards, kReversed };
Split SplitTriangleAlong(DynamicMesh& mesh, size_t subMesh, uint32_t offset, Indices path) {
    Indices& indices = mesh.SubIndices[subMesh];
    const std::array<uint32_t, 3> corners{indices[offset], indices[offset + 1], indices[offset + 2]};
    Split split = Split::kForwards;
    auto at = static_cast<int>(std::ranges::find(corners, path.front()) - corners.begin());
    if (at == 3) return Split::kNone;
    if (corners[(at + 1) % 3] != path.back()) {
        std::ranges::reverse(path);
        split = Split::kReversed;
        at = static_cast<int>(std::ranges::find(corners, path.front()) - corners.begin());
        if (at == 3 || corners[(at + 1) % 3] != path.back()) return Split::kNone;
    }
    const uint32_t opposite = corners[(at + 2) % 3];
    indices[offset] = path[0];
    indices[offset + 1] = path[1];
    indices[offset + 2] = opposite;
    for (size_t i = 1; i + 1 < path.size(); ++i) mesh.AddTriangle(path[i], path[i + 1], opposite, subMesh);
    return split;
}

// A point along the segment from `start` to `end`, at `position`, with what it has of theirs.
Vertex PointBetween(const Vertex& start, const Vertex& end, const Vec3& position) {
    const glm::dvec3 along = glm::dvec3(end.position) - glm::dvec3(start.position);
    const auto t = static_cast<float>(glm::dot(glm::dvec3(position) - glm::dvec3(start.position), along) /
                                      glm::dot(along, along));
    return {
        .position = position,
        .normal = Engine::LerpUnclamped(start.normal, end.normal, t),
        .uv = Engine::LerpUnclamped(start.uv, end.uv, t),
        .boneWeight = {start.boneWeight.bones,
                       Engine::LerpUnclamped(start.boneWeight.weights, end.boneWeight.weights, t)},
        .part = start.part,
    };
}

// Numbers by a key of 64 bits short of UINT64_MAX, found in constant time. An edge's key holds the numbers of
// its two points.
class EdgeTable {
public:
    explicit EdgeTable(size_t capacity)
        : keys(std::bit_ceil(2 * capacity + 1), kFree), values(keys.size()), mask(keys.size() - 1) {}

    int& operator[](uint64_t key) {
        size_t slot = SlotOf(key);
        if (keys[slot] == kFree) keys[slot] = key;
        return values[slot];
    }

    int Get(uint64_t key) const {
        const size_t slot = SlotOf(key);
        return keys[slot] == key ? values[slot] : 0;
    }

    template <typename Visit>
    bool All(Visit visit) const {
        for (size_t slot = 0; slot < keys.size(); ++slot) {
            if (keys[slot] != kFree && !visit(keys[slot], values[slot])) return false;
        }
        return true;
    }

private:
    static constexpr uint64_t kFree = UINT64_MAX;

    size_t SlotOf(uint64_t key) const {
        constexpr uint64_t kScramble = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
        size_t slot = (key * kScramble) >> 32 & mask;
        while (keys[slot] != kFree && keys[slot] != key) slot = (slot + 1) & mask;
        return slot;
    }

    std::vector<uint64_t> keys;
    std::vector<int> values;
    size_t mask;
};

uint64_t DirectedKey(uint32_t from, uint32_t to) {
    return uint64_t{from} << 32 | to;
}

uint64_t UndirectedKey(uint32_t a, uint32_t b) {
    return DirectedKey(std::min(a, b), std::max(a, b));
}

// The triangulation may pass through a point that lies on a segment of an outline (to within rounding),
// and then has two edges where the cut triangles have one. Those triangles are split there too, so that
// every edge of the cap meets one of a cut triangle.
class CapSeams {
public:
    CapSeams(const Indices& triangles, std::span<const Vec3> points)
        : triangles(triangles), points(points), edges(triangles.size()) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            for (int corner = 0; corner < 3; ++corner) {
                ++edges[UndirectedKey(triangles[i + corner], triangles[i + (corner + 1) % 3])];
            }
        }
    }

    // How many of the cap's triangles have the edge.
    int Count(uint32_t a, uint32_t b) const { return edges.Get(UndirectedKey(a, b)); }

    template <typename Visit>
    bool AllEdges(Visit visit) const {
        return edges.All(visit);
    }

    // The points of the cap from `from` to `to`, both included, that its edges join along the straight line
    // between the two, and then `to` itself; nothing when there are none between them.
    Indices PointsAlong(uint32_t from, uint32_t to) {
        constexpr size_t kMostPoints = 64;
        if (firstNeighbour.empty()) {
            // Rarely needed, so the edges from each point are only listed then, by counting.
            firstNeighbour.assign(points.size() + 1, 0);
            for (const uint32_t point : triangles) firstNeighbour[point + 1] += 2;
            for (size_t i = 1; i < firstNeighbour.size(); ++i) firstNeighbour[i] += firstNeighbour[i - 1];
            neighbours.resize(firstNeighbour.back());
            std::vector<uint32_t> filled(firstNeighbour.begin(), firstNeighbour.end() - 1);
            for (size_t i = 0; i < triangles.size(); i += 3) {
                for (int corner = 0; corner < 3; ++corner) {
                    const uint32_t a = triangles[i + corner];
                    const uint32_t b = triangles[i + (corner + 1) % 3];
                    neighbours[filled[a]++] = b;
                    neighbours[filled[b]++] = a;
                }
            }
        }
        const glm::dvec3 start = points[from];
        const glm::dvec3 along = glm::dvec3(points[to]) - start;
        const double lengthSquared = glm::dot(along, along);
        if (lengthSquared == 0) return {};
        Indices path{from};
        double reached = 0;
        while (path.size() < kMostPoints) {
            const uint32_t at = path.back();
            uint32_t best = UINT32_MAX;
            double bestParameter = 0;
            for (uint32_t edge = firstNeighbour[at]; edge < firstNeighbour[at + 1]; ++edge) {
                const uint32_t next = neighbours[edge];
                const glm::dvec3 offset = glm::dvec3(points[next]) - start;
                const double parameter = glm::dot(offset, along) / lengthSquared;
                const glm::dvec3 off = offset - along * parameter;
                if (parameter <= reached || parameter > 1 ||
                    glm::dot(off, off) > double{Engine::kSamePointDistanceSquared}) {
                    continue;
                }
                if (best == UINT32_MAX || parameter < bestParameter) {
                    best = next;
                    bestParameter = parameter;
                }
            }
            if (best == UINT32_MAX || best == to) break;
            path.push_back(best);
            reached = bestParameter;
        }
        if (path.size() < 2) return {};
        path.push_back(to);
        return path;
    }

private:
    const Indices& triangles;
    std::span<const Vec3> points;
    EdgeTable edges;
    // The points that edges join to each point: those of point p from firstNeighbour[p] on.
    std::vector<uint32_t> firstNeighbour;
    std::vector<uint32_t> neighbours;
};

// Splits the cut triangles where the cap has points along their cut edges. With `judge`, returns false when
// an edge along the rim of the cap meets no cut edge, or a segment of an outline is neither an edge of the
// cap nor split into edges of it, nor gone back along; without, only splits, and returns true.
bool SplitSegmentsAtSeams(const Indices& triangles, std::span<const Vec3> points, PointIndex& distinct,
                          InternalData& data, bool judge) {
    CapSeams seams(triangles, points);
    // Each edge of a cut triangle that lies along the outline, by how often it goes from its lower point less
    // how often it goes back.
    const size_t segments = data.segmentTriangles.size();
    EdgeTable turns(judge ? segments + triangles.size() : 0);
    EdgeTable unplaced(judge ? segments : 0);
    const auto turn = [](uint32_t from, uint32_t to) { return from < to ? 1 : -1; };
    std::vector<std::pair<size_t, Indices>> splits;
    for (size_t segment = 0; segment < segments; ++segment) {
        const uint32_t from = distinct.Identify(data.pool.Position(data.AddedVertices[2 * segment]));
        const uint32_t to = distinct.Identify(data.pool.Position(data.AddedVertices[2 * segment + 1]));
        if (from == to) continue;
        if (from >= points.size() || to >= points.size()) return false;
        if (seams.Count(from, to) > 0) {
            if (judge) turns[UndirectedKey(from, to)] += turn(from, to);
            continue;
        }
        Indices rim = seams.PointsAlong(from, to);
        if (rim.size() < 3) {
            // Where shells touch, their segments go both ways along one line, inside the cap.
            if (judge) unplaced[UndirectedKey(from, to)] += turn(from, to);
            continue;
        }
        if (judge) {
            for (size_t i = 0; i + 1 < rim.size(); ++i)
                turns[UndirectedKey(rim[i], rim[i + 1])] += turn(rim[i], rim[i + 1]);
        }
        splits.emplace_back(segment, std::move(rim));
    }

    // Segments of one edge that the cap does not have must go there and back.
    bool meets = !judge || unplaced.All([](uint64_t, int sum) { return sum == 0; });
    // An edge of the cap that one of its triangles has, or three, must meet cut triangles' edges. Where
    // shells overlap, a segment may run inside the cap, along an edge that two of its triangles have, or
    // along another shell's segment. Segments that go there and back enclose nothing.
    meets = meets && (!judge || seams.AllEdges([&](uint64_t edge, int count) {
                return count % 2 == 0 || turns.Get(edge) != 0;
            }));

    for (const auto& [segment, rim] : splits) {
        const uint32_t tail = data.AddedVertices[2 * segment];
        const uint32_t head = data.AddedVertices[2 * segment + 1];
        const Vertex start = data.pool.Added(tail);
        const Vertex end = data.pool.Added(head);
        Indices path{tail};
        for (size_t i = 1; i + 1 < rim.size(); ++i) {
            path.push_back(data.pool.Add(PointBetween(start, end, points[rim[i]])));
        }
        path.push_back(head);
        const InternalData::SegmentTriangles& held = data.segmentTriangles[segment];
        for (const int side : {kFrontSide, kBackSide}) {
            SplitTriangleAlong(data.Sides[side], held.subMesh, held.offset[side], path);
        }
    }
    return meets;
}

// Whether the outlines enclose more than the cap covers: whether shells overlap. The area is that of the
// outlines round solid less that of those round hollows, which the cap leaves open.
bool Overlaps(const Indices& triangles, std::span<const Vec3> points, double enclosedArea) {
    constexpr double kShare = 1e-6;
    double covered = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::dvec3 a = points[triangles[i]];
        covered += glm::length(glm::cross(glm::dvec3(points[triangles[i + 1]]) - a,
                                          glm::dvec3(points[triangles[i + 2]]) - a)) /
                   2;
    }
    return enclosedArea > covered * (1 + kShare);
}

// Closes both sides with one cap that covers the section of the solid, made from all outlines together.
// Returns false when it cannot.
// `segmentsOnly` tells that every edge of the outlines is a segment of a cut triangle.
bool FillFace(const TracedOutlines& traced, bool segmentsOnly, InternalData& data, CutGeometry& info) {
    const std::vector<Indices>& outlines = traced.outlines;
    // Outlines meet at equal positions, which the triangulation must see as one point.
    size_t cornerCount = 0;
    for (const Indices& outline : outlines) cornerCount += outline.size();
    PointIndex distinct(cornerCount);
    std::vector<Vec3> points;
    Indices cutPointAt;
    points.reserve(cornerCount);
    cutPointAt.reserve(cornerCount);
    std::vector<Indices> contours(outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        contours[i].reserve(outlines[i].size());
        for (const uint32_t cutPoint : outlines[i]) {
            const Vec3& position = data.pool.Position(cutPoint);
            const uint32_t point = distinct.Identify(position);
            if (point == points.size()) {
                points.push_back(position);
                cutPointAt.push_back(cutPoint);
            }
            contours[i].push_back(point);
        }
    }

    const Vec3 n = data.Plane.LocalNormal();
    // Each shell encloses its own section, holes taken away; shells that overlap enclose their shared part
    // twice.
    double enclosedArea = 0;
    for (const Indices& contour : contours) {
        if (contour.size() < 3) continue;
        const double area = SignedArea(contour, points, n);
        enclosedArea += area;
        if (area <= 0) continue;
        glm::dvec3 sum{};
        for (const uint32_t point : contour) sum += points[point];
        info.LocalFaceCenters.push_back(Vec3(sum / static_cast<double>(contour.size())));
    }

    CapTriangles cap;
    // A section that the triangulation cannot read is not cut, rather than capped with a guess.
    if (!TriangulateSection(points, contours, n, cap)) return false;
    if (cap.triangles.empty()) return true;

    // The weights of every point of the cap: a cut point's own, or a mixture of those that a crossing lies
    // between.
    const bool skinned = data.pool.Target().HasBoneWeight();
    std::vector<BoneWeight> weights(skinned ? points.size() + cap.crossings.size() : 0);
    if (skinned) {
        for (size_t i = 0; i < points.size(); ++i) weights[i] = data.pool.Added(cutPointAt[i]).boneWeight;
        for (size_t i = 0; i < cap.crossings.size(); ++i) {
            const CapTriangles::Crossing& crossing = cap.crossings[i];
            std::vector<BoneWeight> parts;
            for (int slot = 0; slot < 4; ++slot) {
                if (crossing.weights[slot] <= 0) continue;
                BoneWeight part = weights[crossing.from[slot]];
                part.weights *= crossing.weights[slot];
                parts.push_back(part);
            }
            weights[points.size() + i] = GetBoneweightCenter(parts);
        }
    }
    for (const CapTriangles::Crossing& crossing : cap.crossings) points.push_back(crossing.position);
    for (const Vec3& position : std::span(points).subspan(cutPointAt.size())) distinct.Identify(position);
    // Rounding may leave an outline that the triangulation reads otherwise than the cut triangles do, where
    // a plane runs along a face or an edge, or shells touch. Such a cap would leave a crack.
    // Where shells overlap, as those of the art do, and rounding leaves a seam unmatched, the cap still
    // covers their union exactly and meets the cut edges there along their line, without sharing their
    // points. A single solid is not cut then, rather than left with a crack.
    // A cap that meets closed outlines exactly has nothing to split along them. An outline of two points,
    // a fold there and back, is given no triangles, and the cap may have points along it.
    const bool meetsExactly =
        cap.exact && traced.allClosed && segmentsOnly &&
        std::ranges::all_of(contours, [](const Indices& contour) { return contour.size() >= 3; });
    if (!meetsExactly) {
        // Where shells overlap, the cap is kept however it meets the cut edges, which need then only be
        // split.
        const bool overlaps = Overlaps(cap.triangles, points, enclosedArea);
        if (!SplitSegmentsAtSeams(cap.triangles, points, distinct, data, !overlaps) && !overlaps)
            return false;
    }

    // Texture coordinates are the position on the plane, about the section's centre.
    const Vec3 center = GetVerticeCenter(std::span(points).first(cutPointAt.size()));
    const auto [tangent, bitangent] = TextureAxes(n);

    for (const int side : {kFrontSide, kBackSide}) {
        // The triangles go round the way the outlines do, so those of a solid face the back side's way.
        const Vec3 normal = side == kFrontSide ? -n : n;
        const auto first = static_cast<uint32_t>(data.pool.Size());
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec3 offset = points[i] - center;
            const Vec2 uv = kCapCenterUv + Vec2(glm::dot(offset, bitangent), glm::dot(offset, tangent));
            data.pool.Add({points[i], normal, uv, skinned ? weights[i] : BoneWeight{}});
        }
        DynamicMesh& mesh = data.Sides[side];
        for (size_t i = 0; i < cap.triangles.size(); i += 3) {
            AddWoundTriangle(mesh, side == kBackSide, first + cap.triangles[i], first + cap.triangles[i + 1],
                             first + cap.triangles[i + 2], mesh.SubIndices.size() - 1);
        }
    }
    return true;
}

// Cut points closer together than this are made one. Rounding leaves clusters of them where the plane
// passes through or beside a corner, and a triangulation that told them apart would join other points than
// the cut triangles do.
constexpr float kWeldDistance = Engine::kSamePointDistance;

// Moves every cut point that lies within kWeldDistance of an earlier one onto it. Equal points are moved
// alike.
void WeldCutPoints(InternalData& data) {
    // Cells several times the distance wide, so that the neighbourhood of most points lies in one cell along
    // each axis and one or two cells need be looked in.
    constexpr double kCell = 8.0 * kWeldDistance;
    // A little more than the distance, so that rounding in the distance itself misses no neighbour.
    constexpr double kReach = 1.01 * kWeldDistance;
    const auto cellOf = [](double coordinate) {
        const double at = coordinate * (1 / kCell);
        const auto cell = static_cast<int64_t>(at);
        return cell - (at < static_cast<double>(cell));  // rounded down, for points below zero too
    };
    const auto key = [](int64_t x, int64_t y, int64_t z) {
        // Short of the top bit, which would let a key read as a free slot.
        return ((static_cast<uint64_t>(x) * 73856093) ^ (static_cast<uint64_t>(y) * 19349663) ^
                (static_cast<uint64_t>(z) * 83492791)) >>
               1;
    };
    PointIndex seen(data.AddedVertices.size());
    std::vector<Vec3> weldedTo;
    weldedTo.reserve(data.AddedVertices.size());
    // The points kept, listed by cell: each cell's latest first, then through `nextInCell`.
    constexpr uint32_t kNone = UINT32_MAX;
    EdgeTable latestInCell(data.AddedVertices.size());
    std::vector<Vec3> kept;
    std::vector<uint32_t> nextInCell;
    for (const uint32_t cutPoint : data.AddedVertices) {
        Vec3& position = data.pool.Added(cutPoint).position;
        const uint32_t point = seen.Identify(position);
        if (point < weldedTo.size()) {
            position = weldedTo[point];
            continue;
        }
        const glm::dvec3 at = position;
        const glm::i64vec3 low{cellOf(at.x - kReach), cellOf(at.y - kReach), cellOf(at.z - kReach)};
        const glm::i64vec3 high{cellOf(at.x + kReach), cellOf(at.y + kReach), cellOf(at.z + kReach)};
        bool moved = false;
        for (int64_t x = low.x; x <= high.x && !moved; ++x) {
            for (int64_t y = low.y; y <= high.y && !moved; ++y) {
                for (int64_t z = low.z; z <= high.z && !moved; ++z) {
                    // The table holds each list's first point plus one, so that nothing there reads as 0.
                    for (uint32_t other = static_cast<uint32_t>(latestInCell.Get(key(x, y, z))) - 1;
                         other != kNone && !moved; other = nextInCell[other]) {
                        if (glm::distance(kept[other], position) <= kWeldDistance) {
                            position = kept[other];
                            moved = true;
                        }
                    }
                }
            }
        }
        if (!moved) {
            int& latest = latestInCell[key(cellOf(at.x), cellOf(at.y), cellOf(at.z))];
            nextInCell.push_back(static_cast<uint32_t>(latest) - 1);
            kept.push_back(position);
            latest = static_cast<int>(kept.size());
        }
        weldedTo.push_back(position);
    }
}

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

// Where two surfaces lie against each other, as a piece's cap does against a face that lay in the plane of
// the cut that made it, a new cut crosses both along one line, and the segments of one end at points along
// those of the other, which go back along that line. Every segment is split at such points, so that the cut
// triangles on either side of the line meet edge to edge. Done before the outlines are traced, which then
// see the segments of the two surfaces go there and back between the same points.
void SplitSegmentsAtEachOther(InternalData& data) {
    Indices& ends = data.AddedVertices;
    const size_t segments = ends.size() / 2;
    if (segments < 2) return;
    // Such segments overlap where they lie along one line, seen along the axis nearest the plane's normal.
    const Vec3 normal = glm::abs(data.Plane.LocalNormal());
    const int dropped = normal.x >= normal.y && normal.x >= normal.z ? 0 : normal.y >= normal.z ? 1 : 2;
    std::vector<glm::dvec2> flat(ends.size());
    for (size_t end = 0; end < ends.size(); ++end) {
        const Vec3& position = data.pool.Position(ends[end]);
        flat[end] = {position[(dropped + 1) % 3], position[(dropped + 2) % 3]};
    }
    // A projection shortens distances, never lengthens them; nearness is then checked in space.
    constexpr double kReach = Engine::kSamePointDistance;
    // The points found along segments, with how far along.
    struct Along {
        uint32_t segment;
        double t;
        Vec3 position;
    };
    std::vector<Along> found;
    // Records the ends of `other` that lie along `segment`, when the two go opposite ways along one line.
    const auto findEnds = [&](uint32_t segment, uint32_t other) {
        const Vec3& tail = data.pool.Position(ends[2 * segment]);
        const Vec3& head = data.pool.Position(ends[2 * segment + 1]);
        const glm::dvec3 span = glm::dvec3(head) - glm::dvec3(tail);
        const double length = glm::dot(span, span);
        if (length == 0) return;
        const glm::dvec3 otherSpan = glm::dvec3(data.pool.Position(ends[2 * other + 1])) -
                                     glm::dvec3(data.pool.Position(ends[2 * other]));
        if (glm::dot(otherSpan, span) >= 0) return;
        for (const uint32_t end : {2 * other, 2 * other + 1}) {
            const Vec3& position = data.pool.Position(ends[end]);
            const glm::dvec3 offset = glm::dvec3(position) - glm::dvec3(tail);
            const double t = glm::dot(offset, span) / length;
            const glm::dvec3 off = offset - span * t;
            if (glm::dot(off, off) > kReach * kReach) return;  // not along the same line
            if (t > 0 && t < 1 && position != tail && position != head)
                found.push_back({segment, t, position});
        }
    };
    // Whether the ends of one segment lie along the line of another, on the plane: within twice the reach,
    // compared squared and times the squared length, so that nothing need be divided.
    const auto endsAlong = [&](uint32_t segment, uint32_t other) {
        const glm::dvec2 from = flat[2 * segment];
        const glm::dvec2 along = flat[2 * segment + 1] - from;
        const double reach = 4 * kReach * kReach * glm::dot(along, along);
        const glm::dvec2 a = flat[2 * other] - from;
        const glm::dvec2 b = flat[2 * other + 1] - from;
        const double offA = along.x * a.y - along.y * a.x;
        const double offB = along.x * b.y - along.y * b.x;
        return offA * offA <= reach && offB * offB <= reach;
    };
    ForEachPairOfMeetingBounds(flat, kReach, [&](uint32_t segment, uint32_t other) {
        if (glm::dot(flat[2 * segment + 1] - flat[2 * segment], flat[2 * other + 1] - flat[2 * other]) >= 0)
            return;
        if (endsAlong(segment, other)) findEnds(segment, other);
        if (endsAlong(other, segment)) findEnds(other, segment);
    });
    if (found.empty()) return;

    std::ranges::sort(found, [](const Along& a, const Along& b) {
        return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
    });
    for (size_t first = 0, last = 0; first < found.size(); first = last) {
        const uint32_t segment = found[first].segment;
        last = std::find_if(found.begin() + first, found.end(),
                            [&](const Along& point) { return point.segment != segment; }) -
               found.begin();
        const uint32_t tail = ends[2 * segment];
        const uint32_t head = ends[2 * segment + 1];
        const Vertex start = data.pool.Added(tail);
        const Vertex end = data.pool.Added(head);
        Indices path{tail};
        for (size_t i = first; i < last; ++i) {
            // A point where several segments end is found once for each.
            if (i > first && found[i].position == found[i - 1].position) continue;
            path.push_back(data.pool.Add(PointBetween(start, end, found[i].position)));
        }
        path.push_back(head);
        // The segment becomes the first step of the path, and the others are added after all segments.
        const InternalData::SegmentTriangles held = data.segmentTriangles[segment];
        const size_t steps = path.size() - 1;
        const size_t added = data.segmentTriangles.size();
        data.segmentTriangles.resize(added + steps - 1, {held.subMesh, {}});
        for (const int side : {kFrontSide, kBackSide}) {
            const auto appended = static_cast<uint32_t>(data.Sides[side].SubIndices[held.subMesh].size());
            const Split split = SplitTriangleAlong(data.Sides[side], held.subMesh, held.offset[side], path);
            for (size_t step = 0; step < steps; ++step) {
                // Which of the fan's triangles has this step as its edge.
                const size_t triangle = split == Split::kReversed ? steps - 1 - step : step;
                const uint32_t offset =
                    triangle == 0 ? held.offset[side] : appended + 3 * static_cast<uint32_t>(triangle - 1);
                if (step == 0) {
                    data.segmentTriangles[segment].offset[side] = offset;
                } else {
                    data.segmentTriangles[added + step - 1].offset[side] = offset;
                }
            }
        }
        ends[2 * segment + 1] = path[1];
        for (size_t step = 1; step < steps; ++step) {
            ends.emplace_back(path[step]);
            ends.emplace_back(path[step + 1]);
        }
    }
}

// A piece of overlapping shells that has been cut before has, for each shell, the part of its wall on the
// piece's side of the earlier cuts, and the earlier caps, which cover the shells' union. In the plane of a
// new cut, an outline round a shell then ends where its wall meets an earlier cap inside another shell's
// section: the rest of the way round that shell runs along the earlier cap, which the union's outline covers
// only once. Where an outline ends so, this adds the way on along the earlier cap's segments, forwards to
// where an outline begins, so that each shell is gone round again and their union is what is gone round.
// Segments are pairs in `cutPoints`, as in `data.AddedVertices`. Returns false, adding nothing, where an end
// lies on no segment or no beginning is found along the way, as on a mesh that is not closed.
bool CloseAlongEarlierCaps(const InternalData& data, Indices& cutPoints) {
    const Indices& added = data.AddedVertices;
    PointIndex distinct(added.size());
    Indices pointOf(added.size());
    for (size_t end = 0; end < added.size(); ++end)
        pointOf[end] = distinct.Identify(data.pool.Position(added[end]));
    const size_t points = distinct.Size();
    Indices cutPointOf(points);
    for (size_t end = 0; end < added.size(); ++end) cutPointOf[pointOf[end]] = added[end];

    // How many more segments come into each point than leave it.
    std::vector<int> surplus(points, 0);
    const size_t segments = added.size() / 2;
    const auto from = [&](size_t segment) { return pointOf[2 * segment]; };
    const auto to = [&](size_t segment) { return pointOf[2 * segment + 1]; };
    // The segments that leave each point: those of point p from firstOut[p] on.
    Indices firstOut(points + 1, 0);
    for (size_t segment = 0; segment < segments; ++segment) {
        if (from(segment) == to(segment)) continue;
        --surplus[from(segment)];
        ++surplus[to(segment)];
        ++firstOut[from(segment) + 1];
    }
    Indices ends;    // points where more come in, once for each
    Indices starts;  // points where more leave
    for (uint32_t point = 0; point < points; ++point) {
        for (int i = 0; i < surplus[point]; ++i) ends.push_back(point);
        for (int i = 0; i < -surplus[point]; ++i) starts.push_back(point);
    }
    // Each end looks through all the segments, so a mesh with many holes, which would have many, is left as
    // it is.
    constexpr size_t kMostEnds = 256;
    // Every point's surplus is that of its segments, so the ends and the starts are as many.
    if (ends.empty() || ends.size() > kMostEnds) return false;
    for (size_t point = 1; point <= points; ++point) firstOut[point] += firstOut[point - 1];
    Indices out(firstOut.back());
    {
        Indices filled(firstOut.begin(), firstOut.end() - 1);
        for (size_t segment = 0; segment < segments; ++segment) {
            if (from(segment) != to(segment)) out[filled[from(segment)]++] = static_cast<uint32_t>(segment);
        }
    }
    const auto position = [&](uint32_t point) { return glm::dvec3(data.pool.Position(cutPointOf[point])); };
    // How far off a segment a point may lie and still be on it.
    constexpr double kReach = 4.0 * Engine::kSamePointDistance;
    const auto direction = [&](size_t segment) {
        return glm::normalize(position(to(segment)) - position(from(segment)));
    };
    // Where along the segment the point lies, from 0 at its start to 1 at its end, or -1 when it lies off it.
    const auto along = [&](uint32_t point, size_t segment) {
        const glm::dvec3 start = position(from(segment));
        const glm::dvec3 span = position(to(segment)) - start;
        const double length = glm::dot(span, span);
        if (length == 0) return -1.0;
        const glm::dvec3 offset = position(point) - start;
        const double t = glm::dot(offset, span) / length;
        const glm::dvec3 off = offset - span * t;
        return t >= 0 && t <= 1 && glm::dot(off, off) <= kReach * kReach ? t : -1.0;
    };
    // The segments that leave the point, the straightest on from the heading first.
    const auto waysOn = [&](uint32_t point, const glm::dvec3& heading) {
        Indices ways(out.begin() + firstOut[point], out.begin() + firstOut[point + 1]);
        std::ranges::sort(ways, std::greater{},
                          [&](uint32_t way) { return glm::dot(direction(way), heading); });
        return ways;
    };
    // Which points each attempt at a way has passed or found to lead nowhere, by the attempt's number.
    std::vector<uint32_t> passed(points, UINT32_MAX);
    uint32_t attempts = 0;

    std::vector<uint8_t> startUsed(starts.size(), 0);
    Indices closures;
    for (const uint32_t end : ends) {
        // A start that rounding has left beside the end is joined to it straight away.
        size_t beside = 0;
        while (beside < starts.size() &&
               (startUsed[beside] || glm::distance(position(starts[beside]), position(end)) > kReach)) {
            ++beside;
        }
        if (beside < starts.size()) {
            startUsed[beside] = 1;
            closures.push_back(cutPointOf[end]);
            closures.push_back(cutPointOf[starts[beside]]);
            continue;
        }
        // The segments along which the way on may begin, tried in turn: those that the end lies inside, and
        // then those that leave it, where it ends at a point of the cap's segments.
        // Rounding leaves clusters of points where a plane passes beside a corner, and an end may seem to
        // lie inside a segment whose head leads only back to it.
        std::vector<std::pair<size_t, double>> ways;
        for (size_t k = 0; k < segments; ++k) {
            if (from(k) == to(k) || from(k) == end || to(k) == end) continue;
            const double t = along(end, k);
            if (t > 0 && t < 1) ways.emplace_back(k, t);
        }
        {
            // The wall that ends here has its solid on its left, and the earlier cap goes on from it to the
            // left. Where the new plane runs along the edge between an earlier cap and a wall, the section
            // there has no width: it is folded there and back, and the folds come in and leave on either
            // side. A segment that comes in from where one leaves to is such a fold, and is passed over.
            const auto folded = [&](size_t in) {
                for (uint32_t i = firstOut[end]; i < firstOut[end + 1]; ++i) {
                    if (to(out[i]) == from(in)) return true;
                }
                return false;
            };
            std::vector<glm::dvec3> unfolded;
            std::vector<glm::dvec3> all;
            for (size_t k = 0; k < segments; ++k) {
                if (from(k) == to(k) || to(k) != end) continue;
                all.push_back(direction(k));
                if (!folded(k)) unfolded.push_back(direction(k));
            }
            const std::vector<glm::dvec3>& headings = unfolded.empty() ? all : unfolded;
            // The ways on from the segments that come in: first the straightest of those that turn left,
            // then those that turn left less straight, then the others, straightest first.
            const glm::dvec3 normal = data.Plane.LocalNormal();
            std::vector<std::pair<double, uint32_t>> leaving;
            for (uint32_t i = firstOut[end]; i < firstOut[end + 1]; ++i) {
                const glm::dvec3 way = direction(out[i]);
                double best = -INFINITY;
                for (const glm::dvec3& heading : headings) {
                    const bool left = glm::dot(normal, glm::cross(heading, way)) > 0;
                    best = std::max(best, glm::dot(way, heading) + (left ? 4 : 0));
                }
                if (!headings.empty()) leaving.emplace_back(best, out[i]);
            }
            std::ranges::stable_sort(leaving, std::greater{}, &std::pair<double, uint32_t>::first);
            for (const auto& [score, way] : leaving) ways.emplace_back(way, 0);
        }
        // Follows the way from `at` along `segment` to the nearest start not yet taken, into `path`. At each
        // point it goes on as straight as it can; where that leads only back to where it has been, as round a
        // fold there and back or a cluster of points beside a corner, the next way is tried.
        Indices path;
        const auto follow = [&](size_t segment, double at) {
            const uint32_t number = attempts++;
            path.assign({end});
            passed[end] = number;
            std::vector<std::pair<Indices, size_t>> branches;  // the ways on from each point after the end
            for (size_t steps = 0; steps < 2 * segments; ++steps) {
                // The nearest start ahead on this segment.
                size_t nearest = SIZE_MAX;
                double nearestAt = 2;
                for (size_t i = 0; i < starts.size(); ++i) {
                    if (startUsed[i]) continue;
                    const double t = starts[i] == to(segment) ? 1 : along(starts[i], segment);
                    if (t > at && t < nearestAt) {
                        nearest = i;
                        nearestAt = t;
                    }
                }
                if (nearest != SIZE_MAX) {
                    startUsed[nearest] = 1;
                    path.push_back(starts[nearest]);
                    return true;
                }
                const uint32_t next = to(segment);
                if (passed[next] != number) {
                    passed[next] = number;
                    path.push_back(next);
                    branches.emplace_back(waysOn(next, direction(segment)), 0);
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
        };
        if (std::ranges::none_of(ways, [&](const auto& way) { return follow(way.first, way.second); }))
            return false;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            closures.push_back(cutPointOf[path[i]]);
            closures.push_back(cutPointOf[path[i + 1]]);
        }
    }
    cutPoints.insert(cutPoints.end(), closures.begin(), closures.end());
    return true;
}

bool CreateFaces(InternalData& data, CutGeometry& info) {
    WeldCutPoints(data);
    SplitSegmentsAtEachOther(data);
    TracedOutlines traced = TraceOutlines(data.AddedVertices, data.pool);
    bool segmentsOnly = true;
    if (!traced.allClosed) {
        Indices closed = data.AddedVertices;
        if (CloseAlongEarlierCaps(data, closed)) {
            TracedOutlines again = TraceOutlines(closed, data.pool);
            if (again.allClosed) {
                traced = std::move(again);
                segmentsOnly = false;
            }
        }
    }
    return FillFace(traced, segmentsOnly, data, info);
}

}  // namespace

bool Cut(CutGeometry& info) {
    info.CreatedMeshes.clear();
    info.Sides.clear();
    info.BT.clear();
    info.LocalFaceCenters.clear();

    VirtualMesh& mesh = info.TargetVirtualMesh;
    if (mesh.UVs.empty()) mesh.FillUVs();
    mesh.CheckArrays();  // the indices are checked as the triangles are sorted

    InternalData data(mesh, info.Plane);
    unsigned reached = 0;
    for (size_t subMesh = 0; subMesh < mesh.SubMeshes.size(); ++subMesh) {
        reached |= SortTriangles(subMesh, mesh.SubMeshes[subMesh], data);
    }
    if ((reached & kClearOnBothSides) != kClearOnBothSides) return false;
    if (!CreateFaces(data, info)) {
        info.LocalFaceCenters.clear();
        return false;
    }

    const int upperSide = info.Plane.WorldNormal().y >= 0 ? kFrontSide : kBackSide;
    for (const int side : {kFrontSide, kBackSide}) {
        for (VirtualMesh& piece :
             MeshSeperation::GetVirtualMeshes(std::move(data.Sides[side]), data.pool, info.SeparateMeshes)) {
            info.CreatedMeshes.push_back(std::move(piece));
            info.Sides.push_back(side);
            info.BT.push_back(side == upperSide ? kUpperSide : kLowerSide);
        }
    }
    return true;
}

Vec3 GetVerticeCenter(std::span<const Vec3> points) {
    // Summed in single precision, the centre of a long outline drifts out of the plane.
    glm::dvec3 sum{};
    for (const Vec3& point : points) sum += point;
    return points.empty() ? Vec3(0) : Vec3(sum / static_cast<double>(points.size()));
}

BoneWeight GetBoneweightCenter(std::span<const BoneWeight> weights) {
    struct Influence {
        uint16_t bone;
        float sum;
    };
    std::vector<Influence> influences;
    for (const BoneWeight& weight : weights) {
        for (int slot = 0; slot < 4; ++slot) {
            auto influence = std::ranges::find(influences, weight.bones[slot], &Influence::bone);
            if (influence == influences.end())
                influence = influences.insert(influence, {weight.bones[slot], 0});
            influence->sum += weight.weights[slot];
        }
    }
    std::ranges::stable_sort(influences, std::greater{}, &Influence::sum);

    BoneWeight center;
    float total = 0;
    for (int slot = 0; slot < 4 && slot < std::ssize(influences); ++slot) {
        center.bones[slot] = influences[slot].bone;
        center.weights[slot] = influences[slot].sum;
        total += influences[slot].sum;
    }
    if (total > 0) center.weights /= total;
    return center;
}

}  // namespace Kerfline::MeshCutting
