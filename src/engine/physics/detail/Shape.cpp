/*
 * Builds immutable Bullet shapes from a recipe and a node's scale, and thins meshes down to convex
 * hulls. Shape::Make refuses a vanished scale, builds the shape for the recipe's kind, then
 * records its offset from the node's origin and measures its bounds there. The points it needs for
 * a hull come from the caller, in unscaled mesh space, which is the space ReducedHull answers in,
 * so one reduction can serve several scales.
 */
#include "engine/physics/detail/Shape.h"

#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <utility>

namespace Engine::Physics::Detail {
namespace {

constexpr float kSmallestScale = 1e-4f;
// Bullet's own margin, 0.04, is as large as a small piece.
constexpr float kMargin = 0.004f;
// Half the thickness that a flat box is given.
constexpr float kSmallestExtent = 0.001f;

float Largest(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}

float Smallest(const Vec3& v) {
    return std::min({v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> MakeBox(const Vec3& size) {
    // A negative scale arrives here as a negative size, hence the abs. A size of (2, 0, 2) gives
    // half extents of (1, 0.001, 1), and the margin then shrinks to 0.0005 to stay inside the thin
    // side.
    const Vec3 half = glm::max(glm::abs(size) / 2.0f, kSmallestExtent);
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(std::min(kMargin, Smallest(half) / 2));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ShapeRecipe& recipe, Vec3 stretch) {
    // The exchange reads the stretch along the axis and zeroes it, so that Largest below sees only
    // the two directions across.
    const float height = recipe.height * std::exchange(stretch[recipe.axis], 0);
    const float radius = std::max(recipe.radius * Largest(stretch), kSmallestExtent);
    // Bullet's capsule height leaves out the round ends. Height 2 and radius 0.5 stretched by (1,
    // 2, 1) along Y give 4 - 2 * 0.5 = 3. A capsule shorter than its two caps becomes a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f);
    if (recipe.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (recipe.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btConvexHullShape> MakeHull(const std::vector<Vec3>& points, const Vec3& center,
                                            const Vec3& scale, float margin) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(margin);
    // Passing false puts off the bounds until recalcLocalAabb below, rather than working them out
    // again for every point.
    for (const Vec3& point : points) hull->addPoint(ToBullet((point - center) * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btTriangleMesh> CopyTriangles(const Mesh& mesh, const Vec3& scale) {
    auto triangles = std::make_unique<btTriangleMesh>();
    const std::vector<uint32_t> indices = mesh.Triangles();
    const auto corner = [&](size_t i) { return ToBullet(mesh.positions[indices[i]] * scale); };
    // Stops before an incomplete last triple. Written as an addition because size() - 2 would wrap
    // around for an empty list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return triangles;
}

// The list must not be empty, or this divides by zero; Make checks that first.
Vec3 Average(const std::vector<Vec3>& points) {
    Vec3 sum{0};
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

}  // namespace

bool IsVanished(const Vec3& scale) {
    // One axis near zero is enough. The sign does not matter, so mirrored nodes keep their shapes.
    return !IsFinite(scale) || Smallest(glm::abs(scale)) < kSmallestScale;
}

std::vector<Vec3> ReducedHull(const Mesh& mesh) {
    // A single point that is not finite rejects the whole mesh; Make answers the empty list with
    // no shape.
    if (mesh.positions.empty() || !std::ranges::all_of(mesh.positions, IsFinite)) return {};
    // The reduction looks in evenly spread directions, so it is given the mesh stretched into a cube:
    // a long or flat piece then keeps its outline as well as a round one.
    Bounds bounds;
    for (const Vec3& point : mesh.positions) bounds.Add(point);
    // The lower limit keeps a flat mesh from dividing by zero in the next line. A mesh of 10 by 1
    // by 2 is scaled by (0.1, 1, 0.5) into a unit cube, and the loop below multiplies by the same
    // size to undo it.
    const Vec3 size = glm::max(bounds.Size(), kSamePointDistance);
    const auto whole = MakeHull(mesh.positions, bounds.Center(), 1.0f / size, 0);
    btShapeHull reduced(whole.get());
    std::vector<Vec3> points;
    if (reduced.buildHull(0)) {
        for (int i = 0; i < reduced.numVertices(); ++i) {
            points.push_back(FromBullet(reduced.getVertexPointer()[i]) * size + bounds.Center());
        }
    }
    // Points that all lie in one plane have no hull to reduce.
    return points.empty() ? mesh.positions : points;
}

std::shared_ptr<const Shape> Shape::Make(const ShapeRecipe& recipe, const std::vector<Vec3>& hull,
                                         const Vec3& scale) {
    if (IsVanished(scale)) return nullptr;
    auto shape = std::make_shared<Shape>();
    Vec3 center = recipe.center;
    switch (recipe.kind) {
        case ShapeRecipe::Kind::Box: shape->bullet = MakeBox(recipe.size * scale); break;
        case ShapeRecipe::Kind::Sphere:
            shape->bullet = std::make_unique<btSphereShape>(
                std::max(recipe.radius * Largest(glm::abs(scale)), kSmallestExtent));
            break;
        case ShapeRecipe::Kind::Capsule: shape->bullet = MakeCapsule(recipe, glm::abs(scale)); break;
        case ShapeRecipe::Kind::Hull:
            if (hull.empty()) return nullptr;
            // Hull points are stored about their average, and the offset set below puts them back
            // in place.
            center = Average(hull);
            shape->bullet = MakeHull(hull, center, scale, kMargin);
            break;
        case ShapeRecipe::Kind::Triangles:
            if (!recipe.mesh || recipe.mesh->TriangleCount() == 0 || !recipe.mesh->Fault().empty())
                return nullptr;
            shape->triangles = CopyTriangles(*recipe.mesh, scale);
            // Bullet only points at the triangles and does not own them. They are declared before
            // `bullet` in the class, so they are destroyed after it.
            shape->bullet = std::make_unique<btBvhTriangleMeshShape>(shape->triangles.get(), true);
            break;
    }
    shape->offset.position = center * scale;
    const Bounds bounds = PlacedShape{shape->bullet.get(), shape->offset}.WorldBounds();
    shape->size = bounds.Size();
    // The length to the furthest corner that the bounds could have, so never less than the true
    // reach. Bounds from (-1, 0, 0) to (3, 1, 2) give the length of (3, 1, 2), about 3.74.
    shape->reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
    return shape;
}

// Defined here because the header only declares the Bullet types that its unique_ptrs must delete.
Shape::~Shape() = default;

}  // namespace Engine::Physics::Detail
