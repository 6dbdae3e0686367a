// A collider in the shape of a ball. Under an uneven scale it takes the largest.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

    static void Describe(Schema<SphereCollider>& schema);

private:
    Physics::Detail::ShapeRecipe Recipe() const override;
};

}  // namespace Engine
