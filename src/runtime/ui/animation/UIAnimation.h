// One property's part in one state of a widget. It takes part while it is enabled.
#pragma once

#include "runtime/ui/animation/UIAnimationController.h"

namespace Zamtor::Runtime {

// Whether a tween starts from wherever the property is, or jumps to the animation's begin value first.
enum class UIAnimationValueType { CurrentValue, CustomValue };
constexpr const char* EnumNames(UIAnimationValueType) {
    return "CurrentValue CustomValue";
}

class IUIAnimation {
public:
    virtual Engine::Tween GetTween() = 0;
    // Gives the property its end value.
    virtual void PlayImmediately() = 0;

protected:
    ~IUIAnimation() = default;
};

class UIAnimation : public Engine::Component, public IUIAnimation {
public:
    static void Describe(Engine::Schema<UIAnimation>& schema);

    Engine::Ref<UIAnimationController> controller;
    UIAnimationStateType stateType = UIAnimationStateType::Show;
    float delay = 0;
    Engine::Ease ease = Engine::Ease::Linear;
    UIAnimationValueType beginValueType = UIAnimationValueType::CurrentValue;
    float duration = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool HasBeginValue() const { return beginValueType == UIAnimationValueType::CustomValue; }
    Engine::Tween WithDelayAndEase(const Engine::Tween& tween) const;
};

}  // namespace Zamtor::Runtime
