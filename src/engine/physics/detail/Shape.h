// A collider's Bullet shape, with its node's scale built in.
#pragma once

#include "engine/physics/detail/Geometry.h"

#include <memory>
#include <vector>

class btTriangleMesh;

namespace Engine {
class Mesh;
}

namespace Engine::Physics::Detail {

// What a collider's settings ask for, before scaling.
struct ShapeRecipe {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    float height = 0;
    int axis = 0;
    std::shared_ptr<const Mesh> mesh;

    bool operator==(const ShapeRecipe&) const = default;
};

// Whether something of this scale has shrunk away.
bool IsVanished(const Vec3& scale);
// A few dozen of the mesh's outermost points.
std::vector<Vec3> ReducedHull(const Mesh& mesh);

// It never changes, so that a body can go on using it after the collider has made another.
class Shape {
public:
    // None when there is nothing to collide with. `hull` holds the points for a recipe of that kind.
    static std::shared_ptr<const Shape> Make(const ShapeRecipe& recipe, const std::vector<Vec3>& hull,
                                             const Vec3& scale);
    ~Shape();

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> bullet;
    // From the node's origin to the shape's own, which for a convex shape lies well inside it.
    Pose offset;
    // The size of its bounds, and the furthest that it extends from the node's origin.
    Vec3 size{0};
    float reach = 0;
};

}  // namespace Engine::Physics::Detail
