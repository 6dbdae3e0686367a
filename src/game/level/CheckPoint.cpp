/*
 * Takes the end and the starting direction of a spline checkpoint from its curve, and otherwise
 * from the node's position or the caller's direction.
 */
#include "game/level/CheckPoint.h"

#include "engine/content/Schema.h"
#include "engine/scene/SplinePath.h"

namespace Game {

void CheckPoint::Describe(Schema<CheckPoint>& schema) {
    schema.Required("type", &CheckPoint::type);
}

void CheckPoint::OnCreate() {
    path = GetNode().Get<SplinePath>();
}

Vec3 CheckPoint::End() const {
    return type == CheckPointType::Spline ? path->PositionAt(1) : GetNode().Position();
}

Vec3 CheckPoint::StartDirectionOr(const Vec3& otherwise) const {
    return type == CheckPointType::Spline ? path->TangentAt(0) : otherwise;
}

}  // namespace Game
