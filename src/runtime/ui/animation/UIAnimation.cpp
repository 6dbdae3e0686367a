/*
 * Joins the controller's list when enabled and leaves it when disabled, so the controller finds
 * only enabled animations there. Without a controller it registers nowhere. Derived animations
 * pass their tweens through WithDelayAndEase to get the common settings.
 */
#include "runtime/ui/animation/UIAnimation.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIAnimation::Describe(Schema<UIAnimation>& schema) {
    schema.Field("controller", &UIAnimation::controller)
        .Field("stateType", &UIAnimation::stateType)
        .Field("delay", &UIAnimation::delay)
        .Field("ease", &UIAnimation::ease)
        .Field("beginValueType", &UIAnimation::beginValueType)
        .Field("duration", &UIAnimation::duration);
}

void UIAnimation::OnEnable() {
    if (controller) controller->RegisterAnimation(*this);
}

void UIAnimation::OnDisable() {
    if (controller) controller->UnregisterAnimation(*this);
}

Tween UIAnimation::WithDelayAndEase(const Tween& tween) const {
    if (delay > 0) tween.SetDelay(delay);
    return tween.SetEase(ease);
}

}  // namespace Zamtor::Runtime
