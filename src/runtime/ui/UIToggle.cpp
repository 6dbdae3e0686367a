/*
 * Derives the look from the shared flag, both at the start and after a click. The start jumps to
 * the end values, while a click animates towards them.
 */
#include "runtime/ui/UIToggle.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIToggle::Describe(Schema<UIToggle>& schema) {
    schema.Base<UIAnimationController>()
        .Field("isOn", &UIToggle::isOn)
        .Field("autoShowAtStart", &UIToggle::autoShowAtStart);
}

void UIToggle::OnStart() {
    if (autoShowAtStart) StateImmediately(State());
}

void UIToggle::OnPointerClick(const PointerEvent&) {
    // The flag is written first, since State reads it afresh when it picks the animation.
    isOn.Assign(!isOn.Value());
    // Whoever listens to the flag may have hidden the toggle.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(StateCoroutine(State()));
}

UIAnimationStateType UIToggle::State() const {
    return isOn.Value() ? UIAnimationStateType::On : UIAnimationStateType::Off;
}

}  // namespace Zamtor::Runtime
