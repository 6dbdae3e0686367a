// Moves a node to a local position.
#pragma once

#include "runtime/ui/animation/UIAnimation.h"

namespace Zamtor::Runtime {

class UIAnimationMove : public UIAnimation {
public:
    Engine::Tween GetTween() override;
    void PlayImmediately() override { Target().SetLocalPosition(endValue); }

    static void Describe(Engine::Schema<UIAnimationMove>& schema);

    Engine::Vec3 beginValue{0};
    Engine::Vec3 endValue{0};
    // By default its own node.
    Engine::Ref<Engine::Node> rectTransform;

private:
    Engine::Node& Target() const { return rectTransform ? *rectTransform : GetNode(); }
};

}  // namespace Zamtor::Runtime
