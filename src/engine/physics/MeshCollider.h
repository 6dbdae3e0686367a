// A collider in the shape of a mesh. To change the shape, give it another mesh.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;

class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> mesh;
    // Uses a reduced hull around the vertices in place of the triangles. Triggers and the colliders of
    // dynamic bodies always do.
    bool convex = false;

    static void Describe(Schema<MeshCollider>& schema);

private:
    Physics::Detail::ShapeRecipe Recipe() const override;
};

}  // namespace Engine
