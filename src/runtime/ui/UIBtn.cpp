/*
 * Turns pointer events into clicks and plays the matching animation state. A press made before the
 * button has appeared is refused together with its click, and a click is also refused while the
 * button is switched off or blocked after an earlier one. The block runs in game time, the wait
 * for appearing in real time.
 */
#include "runtime/ui/UIBtn.h"

#include "engine/content/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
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
        .Field("appearTime", &UIBtn::appearTime)
        .Handler("SetInteractable", &UIBtn::SetInteractable);
}

// With an interval of 0.5, a click at time 10 blocks the button until 10.5, when it counts as
// interactable again.
bool UIBtn::Interactable() const {
    return m_Interactable && Time::Now() >= blockedUntil;
}

void UIBtn::SetInteractable(bool value) {
    // Lifts a running block even when the flag itself does not change.
    blockedUntil = 0;
    if (value == m_Interactable) return;
    m_Interactable = value;
    if (GetNode().IsActiveInHierarchy()) PlayRestingState();
}

void UIBtn::OnStart() {
    if (autoShowAtStart) PlayRestingState();
}

bool UIBtn::HasAppeared() const {
    return appearTime <= 0 || (standsStill && Time::RealNow() - shownAt >= appearTime);
}

void UIBtn::OnEnable() {
    shownAt = Time::RealNow();
    parentPlace.reset();
    standsStill = false;
    // A button that was hidden under the finger never heard it lift.
    if (looksPressed) StartRoutine(RestNextFrame());
}

void UIBtn::OnDisable() {
    blockedUntil = 0;
    isHeld = refusedPress = false;
}

void UIBtn::OnLateUpdate() {
    if (appearTime <= 0) return;
    const Node* parent = GetNode().Parent();
    const Rect place = ScreenRectOf(parent ? *parent : GetNode());
    // Compares with the place seen in the previous late update. After enabling there is none yet,
    // so the first comparison fails and the button cannot have appeared before the second.
    standsStill = parentPlace == place;
    parentPlace = place;
}

// Its animations may be enabled after the button itself.
Routine UIBtn::RestNextFrame() {
    co_await NextFrame();
    PlayRestingState();
}

void UIBtn::OnPointerDown(const PointerEvent&) {
    // Kept until the click, so that a press made too early does not count even if the button has
    // appeared by the release.
    refusedPress = !HasAppeared();
    if (refusedPress || !Interactable()) return;
    isHeld = looksPressed = true;
    StartRoutine(StateCoroutine(UIAnimationStateType::Pressed));
}

void UIBtn::OnPointerUp(const PointerEvent&) {
    isHeld = false;
    if (Interactable()) PlayRestingState();
}

void UIBtn::OnPointerClick(const PointerEvent&) {
    if (!Interactable() || std::exchange(refusedPress, false)) return;
    onClick.Invoke();
    // A click handler may have hidden the button. OnDisable has then cleared the block, and
    // setting it here would carry it into the next showing.
    if (preventSpam && GetNode().IsActiveInHierarchy()) blockedUntil = Time::Now() + preventSpamInterval;
    if (eventClick) eventClick->Raise();
}

void UIBtn::PlayRestingState() {
    looksPressed = false;
    StartRoutine(
        StateCoroutine(m_Interactable ? UIAnimationStateType::Normal : UIAnimationStateType::Disabled));
}

}  // namespace Zamtor::Runtime
