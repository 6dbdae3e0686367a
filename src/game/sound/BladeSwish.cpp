#include "game/sound/BladeSwish.h"

#include "engine/content/Schema.h"
#include "game/blade/SwordController.h"
#include "game/flow/EventCenter.h"

namespace Game {

namespace {

// A stroke is over when the blade has slowed to this share of the stroke speed, or turned back.
constexpr float kEndShare = 0.5f;

}  // namespace

void BladeSwish::Describe(Schema<BladeSwish>& schema) {
    schema.Required("swordController", &BladeSwish::swordController)
        .Field("strokeSpeed", &BladeSwish::strokeSpeed);
}

void BladeSwish::OnUpdate() {
    // The velocity stands still while the panel is hidden.
    if (!swordController->IsActiveAndEnabled()) return;
    const Vec3 velocity = swordController->velocity;
    if (glm::dot(velocity, Normalized(stroke)) < strokeSpeed * kEndShare) stroke = {};
    if (!IsZero(stroke) || glm::length(velocity) < strokeSpeed) return;
    stroke = velocity;
    EventCenter::TriggerEvent(EventName::MainSlash);
}

}  // namespace Game
