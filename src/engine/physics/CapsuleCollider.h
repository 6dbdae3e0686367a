// A collider in the shape of a cylinder with rounded ends.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

enum class Axis { X, Y, Z };
constexpr const char* EnumNames(Axis) {
    return "X Y Z";
}

class CapsuleCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

    static void Describe(Schema<CapsuleCollider>& schema);

private:
    Physics::Detail::ShapeRecipe Recipe() const override;
};

}  // namespace Engine
