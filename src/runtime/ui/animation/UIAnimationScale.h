// Scales a node.
#pragma once

#include "runtime/ui/animation/UIAnimation.h"

namespace Zamtor::Runtime {

// Scales a node to `endValue`, over time through `GetTween` or at once through `PlayImmediately`.
// Both go through `Target`, so a node set in content takes precedence over the component's own.
class UIAnimationScale : public UIAnimation {
public:
    Engine::Tween GetTween() override;
    void PlayImmediately() override { Target().SetLocalScale(endValue); }

    static void Describe(Engine::Schema<UIAnimationScale>& schema);

    Engine::Vec3 beginValue{1};
    Engine::Vec3 endValue{1};
    // By default its own node.
    Engine::Ref<Engine::Node> rectTransform;

private:
    Engine::Node& Target() const { return rectTransform ? *rectTransform : GetNode(); }
};

}  // namespace Zamtor::Runtime
