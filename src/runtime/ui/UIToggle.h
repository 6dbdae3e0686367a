// Flips a shared flag at every click, and animates between its on and off states.
#pragma once

#include "engine/ui/Pointer.h"
#include "quorvane/Reference.h"
#include "runtime/ui/animation/UIAnimationController.h"

namespace Zamtor::Runtime {

class UIToggle : public UIAnimationController, public Engine::PressHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    static void Describe(Engine::Schema<UIToggle>& schema);

    Quorvane::BoolReference isOn;
    bool autoShowAtStart = true;

protected:
    void OnStart() override;

private:
    UIAnimationStateType State() const;
};

}  // namespace Zamtor::Runtime
