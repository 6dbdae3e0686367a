// A button that animates between its normal, pressed and disabled states, and can ignore repeated clicks.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/ui/Pointer.h"
#include "runtime/ui/animation/UIAnimationController.h"

namespace Quorvane {
class GameEvent;
}

namespace Zamtor::Runtime {

class UIBtn : public UIAnimationController, public Engine::PressHandler {
public:
    // Also false during the block that follows a click.
    bool Interactable() const;
    void SetInteractable(bool value);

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

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { blockedUntil = 0; }

private:
    void PlayRestingState();
    Engine::Routine RestNextFrame();

    bool m_Interactable = true;
    bool looksPressed = false;
    double blockedUntil = 0;
};

}  // namespace Zamtor::Runtime
