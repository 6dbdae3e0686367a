// A button that animates between its normal, pressed and disabled states, and can ignore repeated clicks.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/ui/Pointer.h"
#include "runtime/ui/animation/UIAnimationController.h"

#include <optional>

namespace Quorvane {
class GameEvent;
}

namespace Zamtor::Runtime {

class UIBtn : public UIAnimationController, public Engine::PressHandler {
public:
    // Also false during the block that follows a click.
    bool Interactable() const;
    void SetInteractable(bool value);
    // Whether it has been on the screen long enough, and stands still enough, to take a press. A press that
    // it refuses gives no click either.
    bool HasAppeared() const;
    // From a press that it took until the finger lifts.
    bool IsHeld() const { return isHeld; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    static void Describe(Engine::Schema<UIBtn>& schema);

    Engine::Callbacks<> onClick;
    std::shared_ptr<Quorvane::GameEvent> eventClick;
    // Ignores the pointer for `preventSpamInterval` seconds of game time after each click.
    bool preventSpam = false;
    float preventSpamInterval = 0.3f;
    bool autoShowAtStart = true;
    // Seconds of real time after it is shown, and then for as long as its parent still moves on the screen
    // (a popup that grows in), in which it takes no press: a quick second press meant for what was there
    // before must not land on it. 0 takes presses at once.
    float appearTime = 0;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void PlayRestingState();
    Engine::Routine RestNextFrame();

    bool m_Interactable = true;
    bool looksPressed = false;
    double blockedUntil = 0;

    double shownAt = 0;
    // Where its parent was on the screen in the last frame, and whether it had been there in the one before.
    std::optional<Engine::Rect> parentPlace;
    bool standsStill = false;
    bool isHeld = false;
    bool refusedPress = false;
};

}  // namespace Zamtor::Runtime
