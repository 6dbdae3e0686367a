#include "kerfline/core/MeshCutting.h"

#include "kerfline/core/CutOutlines.h"
#include "kerfline/core/DynamicMesh.h"
#include "kerfline/core/MeshSeperation.h"

#include <algorithm>
#include <cmath>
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
};

// Always measured from the front corner, so both triangles of an edge get the same point, bit for bit.
Vertex CutPoint(const Vertex& front, const Vertex& back, int part, const VirtualPlane& plane) {
    const Vec3 edge = back.position - front.position;
    float t = plane.Raycast({front.position, Normalized(edge)}) / glm::length(edge);
    // An edge lying in the plane gives no number at all.
    if (std::isnan(t) || t > 1 || plane.SignedDistance(back.position) >= 0) t = 1;
    return {
        .position = t == 1 ? back.position : front.position + edge * t,
        .normal = LerpUnclamped(front.normal, back.normal, t),
        .uv = LerpUnclamped(front.uv, back.uv, t),
        .boneWeight = {front.boneWeight.bones,
                       LerpUnclamped(front.boneWeight.weights, back.boneWeight.weights, t)},
        .part = part,
    };
}

void AddWoundTriangle(DynamicMesh& mesh, bool forwards, uint32_t a, uint32_t b, uint32_t c, size_t subMesh) {
    mesh.AddTriangle(forwards ? a : c, b, forwards ? c : a, subMesh);
}

void CutTriangle(size_t subMesh, std::span<const uint32_t, 3> triangle, InternalData& data) {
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

    const Vertex frontA = data.pool.TargetVertex(a[kFrontSide]);
    const Vertex backA = data.pool.TargetVertex(a[kBackSide]);
    const Vertex frontB = data.pool.TargetVertex(b[kFrontSide]);
    const Vertex backB = data.pool.TargetVertex(b[kBackSide]);
    const int part = frontA.part == backA.part   ? frontA.part
                     : frontB.part == backB.part ? frontB.part
                                                 : kNoPart;
    const uint32_t pointA = data.pool.Add(CutPoint(frontA, backA, part, data.Plane));
    const uint32_t pointB = data.pool.Add(CutPoint(frontB, backB, part, data.Plane));
    data.AddedVertices.push_back(pointA);
    data.AddedVertices.push_back(pointB);

    // The parts face the way the whole did. Vertex normals cannot be trusted for that: on a smoothed spike
    // or a bent joint they may lean past the triangle's own plane.
    const bool aBeforeB = loneCorner != 1;
    AddWoundTriangle(data.Sides[loneSide], aBeforeB, a[loneSide], pointA, pointB, subMesh);
    AddWoundTriangle(data.Sides[wideSide], !aBeforeB, a[wideSide], pointA, pointB, subMesh);
    AddWoundTriangle(data.Sides[wideSide], aBeforeB, a[wideSide], b[wideSide], pointB, subMesh);
}

// Gives every triangle to its side or splits it. Returns the flags of all their corners together.
unsigned SortTriangles(size_t subMesh, std::span<const uint32_t> indices, InternalData& data) {
    const uint8_t* places = data.places.data();
    const auto placeOf = [&](size_t i) {
        return places[indices[i]] | places[indices[i + 1]] | places[indices[i + 2]];
    };
    for (DynamicMesh& side : data.Sides) side.SubIndices[subMesh].reserve(indices.size());

    unsigned reached = 0;
    for (size_t first = 0, end = 0; first < indices.size(); first = end) {
        const unsigned where = placeOf(first) & kOnBothSides;
        reached |= placeOf(first);
        end = first + 3;
        if (where == kOnBothSides) {
            CutTriangle(subMesh, indices.subspan(first).first<3>(), data);
            continue;
        }
        // Neighbours in the list are mostly neighbours in space, so whole runs go to one side.
        for (; end < indices.size() && (placeOf(end) & kOnBothSides) == where; end += 3)
            reached |= placeOf(end);
        Indices& side = data.Sides[where == kInFront ? kFrontSide : kBackSide].SubIndices[subMesh];
        side.insert(side.end(), indices.begin() + first, indices.begin() + end);
    }
    return reached;
}

// Closes one outline on both sides with a fan around its centre, which is returned. On a concave outline
// the fan overlaps itself; every triangle still faces outwards, so the cap looks solid.
Vec3 FillFace(const Indices& outline, InternalData& data) {
    std::vector<Vec3> points;
    std::vector<BoneWeight> weights;
    for (const uint32_t index : outline) {
        points.push_back(data.pool.Position(index));
        weights.push_back(data.pool.Added(index).boneWeight);
    }
    const Vec3 center = GetVerticeCenter(points);
    const BoneWeight centerWeight =
        data.pool.Target().HasBoneWeight() ? GetBoneweightCenter(weights) : BoneWeight{};

    const Vec3 n = data.Plane.LocalNormal();
    const bool alongZ = n.x * n.x + n.y * n.y < kAlongZSineSquared;
    const Vec3 tangent = alongZ ? Vec3(0, n.z, -n.y) : Vec3(n.y, -n.x, n.z);
    const Vec3 bitangent = glm::cross(n, tangent);

    for (const int side : {kFrontSide, kBackSide}) {
        const Vec3 normal = side == kFrontSide ? -n : n;
        const uint32_t hub = data.pool.Add({center, normal, kCapCenterUv, centerWeight});
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 offset{glm::dot(points[i] - center, bitangent), glm::dot(points[i] - center, tangent)};
            data.pool.Add({points[i], normal, kCapCenterUv + offset, weights[i]});
        }
        const uint32_t rim = hub + 1;
        DynamicMesh& mesh = data.Sides[side];
        for (uint32_t p = 0; p < points.size(); ++p) {
            const uint32_t q = p + 1 < points.size() ? p + 1 : 0;
            const Vec3 winding =
                glm::cross(Normalized(points[q] - points[p]), Normalized(center - points[p]));
            AddWoundTriangle(mesh, glm::dot(winding, normal) >= 0, rim + p, rim + q, hub,
                             mesh.SubIndices.size() - 1);
        }
    }
    return center;
}

void CreateFaces(InternalData& data, CutGeometry& info) {
    for (const Indices& outline : TraceOutlines(data.AddedVertices, data.pool)) {
        info.LocalFaceCenters.push_back(FillFace(outline, data));
    }
}

}  // namespace

bool Cut(CutGeometry& info) {
    info.CreatedMeshes.clear();
    info.Sides.clear();
    info.BT.clear();
    info.LocalFaceCenters.clear();

    VirtualMesh& mesh = info.TargetVirtualMesh;
    if (mesh.UVs.empty()) mesh.FillUVs();
    mesh.CheckLayout();

    InternalData data(mesh, info.Plane);
    unsigned reached = 0;
    for (size_t subMesh = 0; subMesh < mesh.SubMeshes.size(); ++subMesh) {
        reached |= SortTriangles(subMesh, mesh.SubMeshes[subMesh], data);
    }
    if ((reached & kClearOnBothSides) != kClearOnBothSides) return false;
    CreateFaces(data, info);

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
