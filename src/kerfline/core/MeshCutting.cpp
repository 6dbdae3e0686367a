#include "kerfline/core/MeshCutting.h"

#include "kerfline/core/CapFill.h"
#include "kerfline/core/CapWeld.h"
#include "kerfline/core/CutOutlines.h"
#include "kerfline/core/CutState.h"
#include "kerfline/core/CutTolerance.h"
#include "kerfline/core/EarlierCaps.h"
#include "kerfline/core/EdgeTable.h"
#include "kerfline/core/MeshSeperation.h"
#include "kerfline/core/PointIndex.h"
#include "kerfline/core/SegmentSplits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Kerfline::MeshCutting {
namespace {

using Engine::LerpUnclamped;

// What is known of a vertex. Or-ing the flags of several vertices tells where any of them lies.
enum PlaceFlags : uint8_t {
    kInFront = 1,
    kBehind = 2,
    kOnBothSides = kInFront | kBehind,
    kClearInFront = 4,
    kClearBehind = 8,
    kClearOnBothSides = kClearInFront | kClearBehind,
};

// A vertex on the plane, or one as near the plane's point as the same-point distance, is behind it.
std::vector<uint8_t> PlaceVertices(std::span<const Vec3> vertices, const VirtualPlane plane,
                                   const CutTolerance& tolerance) {
    const auto thickness = static_cast<float>(tolerance.Distance(kLeastPieceThickness));
    const float samePointSquared = tolerance.SamePoint() * tolerance.SamePoint();
    std::vector<uint8_t> places(vertices.size());
    std::ranges::transform(vertices, places.begin(), [&](const Vec3& vertex) {
        const float distance = plane.SignedDistance(vertex);
        if (!std::isfinite(distance)) throw std::invalid_argument("a position or the plane is not finite");
        if (distance > thickness) return kInFront | kClearInFront;
        if (distance < -thickness) return kBehind | kClearBehind;
        const bool front =
            distance > 0 && Engine::LengthSquared(vertex - plane.LocalPosition()) >= samePointSquared;
        return front ? +kInFront : +kBehind;
    });
    return places;
}

// Where the plane crosses the edge from `front` to `back`, as a share of the way. Always measured from the
// front corner, so both triangles of an edge get the same point, bit for bit.
float CutShare(const Vec3& front, const Vec3& back, const VirtualPlane& plane) {
    const Vec3 edge = back - front;
    const float length = glm::length(edge);
    const float t = plane.Raycast({front, edge / length}) / length;
    // An edge lying in the plane gives no number at all.
    return std::isnan(t) || t > 1 || plane.SignedDistance(back) >= 0 ? 1 : t;
}

// The cut point on the edge between the mesh's vertices `front` and `back`, written into `point`.
void CutPoint(const VirtualMesh& mesh, uint32_t front, uint32_t back, int part, const InternalData& data,
              Vertex& point) {
    const Vec3& from = mesh.Vertices[front];
    const Vec3& to = mesh.Vertices[back];
    const float t = CutShare(from, to, data.Plane);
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
    CutPoint(mesh, a[kFrontSide], a[kBackSide], part, data, data.pool.Added(pointA));
    CutPoint(mesh, b[kFrontSide], b[kBackSide], part, data, data.pool.Added(pointB));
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

// Which way a triangle in the plane faces: +1 along the plane's normal, -1 against it, or 0 where it does
// not lie in the plane (see kInPlaneReach) or is a sliver, too thin across its longest side for its facing to
// be told.
int FacingInPlane(std::span<const uint32_t, 3> triangle, const InternalData& data) {
    const VirtualMesh& mesh = data.pool.Target();
    const auto reach = static_cast<float>(data.tolerance.Distance(kInPlaneReach));
    for (const uint32_t corner : triangle) {
        if (std::abs(data.Plane.SignedDistance(mesh.Vertices[corner])) > reach) return 0;
    }
    const glm::dvec3 a = mesh.Vertices[triangle[0]];
    const glm::dvec3 b = mesh.Vertices[triangle[1]];
    const glm::dvec3 c = mesh.Vertices[triangle[2]];
    const double longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const double width = glm::dot(glm::cross(b - a, c - a), glm::dvec3(data.Plane.LocalNormal())) / longest;
    const double sliverWidth = data.tolerance.Distance(kSliverWidth);
    return width > sliverWidth ? 1 : width < -sliverWidth ? -1 : 0;
}

// A triangle whose corners all lie nearer the plane than the least thickness of a piece lies in the plane,
// and goes with the piece that it bounds, which lies behind its face: its corners may lie beside the plane
// either way. One that its corners would give the other side is recorded, as its area is then no part of what
// that side's cap must cover; see AddEdgesInPlane. A sliver goes where its corners lie.
void SortInPlane(size_t subMesh, std::span<const uint32_t, 3> triangle, unsigned where, InternalData& data) {
    const int facing = FacingInPlane(triangle, data);
    const int byCorners = where == kInFront ? kFrontSide : kBackSide;
    const int bounds = facing > 0 ? kBackSide : facing < 0 ? kFrontSide : byCorners;
    Indices& side = data.Sides[bounds].SubIndices[subMesh];
    if (bounds != byCorners) {
        data.facesInPlane.push_back(
            {static_cast<uint32_t>(subMesh), bounds, static_cast<uint32_t>(side.size())});
    }
    side.insert(side.end(), triangle.begin(), triangle.end());
}

// Gives every triangle to its side or splits it. Returns the flags of all their corners together. Throws
// std::invalid_argument for an index out of range, checked for each triangle before its corners are read.
unsigned SortTriangles(size_t subMesh, std::span<const uint32_t> indices, InternalData& data) {
    const uint8_t* places = data.places.data();
    const size_t vertexCount = data.places.size();
    // The check shares the triangle's loads of its indices: a pass of its own before would read them all
    // once more, one at a time, as the compiler does not take several at once there.
    const auto placeOf = [&](size_t i) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        CheckTriangle(std::max({a, b, c}), vertexCount);
        return places[a] | places[b] | places[c];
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
        if ((place & kClearOnBothSides) == 0) {
            SortInPlane(subMesh, indices.subspan(first).first<3>(), where, data);
            continue;
        }
        // Neighbours in the list are mostly neighbours in space, so whole runs go to one side.
        for (; end < indices.size(); end += 3) {
            const unsigned next = placeOf(end);
            if ((next & kOnBothSides) != where || (next & kClearOnBothSides) == 0) break;
            reached |= next;
        }
        Indices& side = data.Sides[where == kInFront ? kFrontSide : kBackSide].SubIndices[subMesh];
        side.insert(side.end(), indices.begin() + first, indices.begin() + end);
    }
    return reached;
}

// The triangles that lie in the plane and bound another side than their corners' (see SortInPlane) cover part
// of the section that the cut triangles go round, where the other side has no solid. Their edges are added
// as segments that go round them clockwise about the normal, so that the outlines leave them open. Each has
// the face's triangle on the side that it bounds, and none on the other.
void AddEdgesInPlane(InternalData& data) {
    for (const InternalData::FaceInPlane& face : data.facesInPlane) {
        const Indices& indices = data.Sides[face.side].SubIndices[face.subMesh];
        const std::array<uint32_t, 3> corners{indices[face.offset], indices[face.offset + 1],
                                              indices[face.offset + 2]};
        // One that bounds the front faces against the normal, and so goes round clockwise about it.
        const bool clockwise = face.side == kFrontSide;
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t from = corners[corner];
            const uint32_t to = corners[(corner + 1) % 3];
            data.AddedVertices.push_back(clockwise ? from : to);
            data.AddedVertices.push_back(clockwise ? to : from);
            InternalData::SegmentTriangles& held = data.segmentTriangles.emplace_back();
            held.subMesh = face.subMesh;
            held.offset[face.side] = face.offset;
            held.offset[1 - face.side] = InternalData::kNoTriangle;
        }
    }
}

// A face in the plane shares its edges with the triangles about it, and where those were cut, their segments
// go back along its edges between the same points. Each such pair encloses nothing: both are dropped, made to
// end where they begin, so that the outlines never run there and back, and no triangle is split for them.
void DropEdgesMetGoingBack(InternalData& data) {
    if (data.facesInPlane.empty()) return;
    Indices& ends = data.AddedVertices;
    const auto segments = static_cast<uint32_t>(ends.size() / 2);
    // Each segment's key holds the numbers of its tail's and its head's positions.
    PointIndex points(ends.size());
    std::vector<uint64_t> keys(segments);
    for (uint32_t segment = 0; segment < segments; ++segment) {
        const uint32_t tail = points.Identify(data.pool.Position(ends[2 * segment]));
        keys[segment] = DirectedKey(tail, points.Identify(data.pool.Position(ends[2 * segment + 1])));
    }
    std::vector<std::pair<uint64_t, uint32_t>> byKey(segments);
    for (uint32_t segment = 0; segment < segments; ++segment) byKey[segment] = {keys[segment], segment};
    std::ranges::sort(byKey);

    std::vector<bool> dropped(segments);
    const auto isFaceEdge = [&](uint32_t segment) {
        const std::array<uint32_t, 2>& offset = data.segmentTriangles[segment].offset;
        return offset[kFrontSide] == InternalData::kNoTriangle ||
               offset[kBackSide] == InternalData::kNoTriangle;
    };
    for (uint32_t segment = 0; segment < segments; ++segment) {
        const uint64_t key = keys[segment];
        const uint64_t back = key << 32 | key >> 32;
        if (dropped[segment] || !isFaceEdge(segment) || back == key) continue;
        for (auto other = std::ranges::lower_bound(byKey, std::pair(back, 0u));
             other != byKey.end() && other->first == back; ++other) {
            if (dropped[other->second]) continue;
            for (const uint32_t pair : {segment, other->second}) {
                dropped[pair] = true;
                ends[2 * pair + 1] = ends[2 * pair];
            }
            break;
        }
    }
}

// Returns why the sides cannot be capped, or nothing when they are.
std::string_view CreateFaces(InternalData& data, CutGeometry& info) {
    WeldCutPoints(data);
    AddEdgesInPlane(data);
    DropEdgesMetGoingBack(data);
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
    return FillFace(traced, segmentsOnly, data, info.LocalFaceCenters);
}

// Sorts the triangles into `data` and caps both sides. Returns whether the plane divides the mesh; where it
// does but the sides cannot be capped, or the model not be cut, `info.Refusal` says why.
bool CutInto(InternalData& data, CutGeometry& info) {
    const VirtualMesh& mesh = data.pool.Target();
    unsigned reached = 0;
    for (size_t subMesh = 0; subMesh < mesh.SubMeshes.size(); ++subMesh) {
        reached |= SortTriangles(subMesh, mesh.SubMeshes[subMesh], data);
    }
    if ((reached & kClearOnBothSides) != kClearOnBothSides) return false;
    if (const std::string_view refusal = CreateFaces(data, info); !refusal.empty()) {
        info.LocalFaceCenters.clear();
        info.Refusal = refusal;
    }
    return true;
}

}  // namespace

bool Cut(CutGeometry& info) {
    info.CreatedMeshes.clear();
    info.Sides.clear();
    info.BT.clear();
    info.LocalFaceCenters.clear();
    info.Refusal.clear();

    VirtualMesh& mesh = info.TargetVirtualMesh;
    if (mesh.UVs.empty()) mesh.FillUVs();
    mesh.CheckArrays();  // the indices are checked as the triangles are sorted

    const CutTolerance tolerance(mesh.Vertices);
    auto placed = PlaceVertices(mesh.Vertices, info.Plane, tolerance);
    // A model too far out or too coarse for floats is refused wherever the plane lies: where its points
    // cannot be told apart, neither can its sides.
    if (!tolerance.Refusal().empty()) {
        info.Refusal = tolerance.Refusal();
        return false;
    }
    auto data = std::make_unique<InternalData>(mesh, info.Plane, tolerance, std::move(placed));
    if (!CutInto(*data, info) || !info.Refusal.empty()) return false;

    const int upperSide = info.Plane.WorldNormal().y >= 0 ? kFrontSide : kBackSide;
    for (const int side : {kFrontSide, kBackSide}) {
        for (VirtualMesh& piece : MeshSeperation::GetVirtualMeshes(std::move(data->Sides[side]), data->pool,
                                                                   info.SeparateMeshes)) {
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
