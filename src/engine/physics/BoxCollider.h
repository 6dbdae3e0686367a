// A collider in the shape of a box.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    static void Describe(Schema<BoxCollider>& schema);

private:
    Physics::Detail::ShapeRecipe Recipe() const override;
};

}  // namespace Engine
