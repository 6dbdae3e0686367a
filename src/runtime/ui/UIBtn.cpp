#include "runtime/ui/UIBtn.h"

#include "engine/content/Schema.h"
#include "engine/scene/Time.h"
#include "quorvane/GameEvent.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIBtn::Describe(Schema<UIBtn>& schema) {
    schema.Base<UIAnimationController>()
        .Field("onClick", &UIBtn::onClick)
        .Field("eventClick", &UIBtn::eventClick)
        .Field("m_Interactable", &UIBtn::m_Interactable)
        .Field("preventSpam", &UIBtn::preventSpam)
        .Field("preventSpamInterval", &UIBtn::preventSpamInterval)
        .Field("autoShowAtStart", &UIBtn::autoShowAtStart)
        .Handler("SetInteractable", &UIBtn::SetInteractable);
}

bool UIBtn::Interactable() const {
    return m_Interactable && Time::Now() >= blockedUntil;
}

void UIBtn::SetInteractable(bool value) {
    blockedUntil = 0;
    if (value == m_Interactable) return;
    m_Interactable = value;
    if (GetNode().IsActiveInHierarchy()) PlayRestingState();
}

void UIBtn::OnStart() {
    if (autoShowAtStart) PlayRestingState();
}

void UIBtn::OnEnable() {
    // A button that was hidden under the finger never heard it lift.
    if (looksPressed) StartRoutine(RestNextFrame());
}

// Its animations may be enabled after the button itself.
Routine UIBtn::RestNextFrame() {
    co_await NextFrame();
    PlayRestingState();
}

void UIBtn::OnPointerDown(const PointerEvent&) {
    if (!Interactable()) return;
    looksPressed = true;
    StartRoutine(StateCoroutine(UIAnimationStateType::Pressed));
}

void UIBtn::OnPointerUp(const PointerEvent&) {
    if (Interactable()) PlayRestingState();
}

void UIBtn::OnPointerClick(const PointerEvent&) {
    if (!Interactable()) return;
    onClick.Invoke();
    if (preventSpam && GetNode().IsActiveInHierarchy()) blockedUntil = Time::Now() + preventSpamInterval;
    if (eventClick) eventClick->Raise();
}

void UIBtn::PlayRestingState() {
    looksPressed = false;
    StartRoutine(
        StateCoroutine(m_Interactable ? UIAnimationStateType::Normal : UIAnimationStateType::Disabled));
}

}  // namespace Zamtor::Runtime
