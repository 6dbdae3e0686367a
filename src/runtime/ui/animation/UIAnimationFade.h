// Fades an alpha group.
#pragma once

#include "engine/ui/AlphaGroup.h"
#include "runtime/ui/animation/UIAnimation.h"

namespace Zamtor::Runtime {

class UIAnimationFade : public UIAnimation {
public:
    Engine::Tween GetTween() override;
    void PlayImmediately() override { Group().alpha = endValue; }

    static void Describe(Engine::Schema<UIAnimationFade>& schema);

    float beginValue = 0;
    float endValue = 1;
    // By default the one on its own node.
    Engine::Ref<Engine::AlphaGroup> canvasGroup;

private:
    Engine::AlphaGroup& Group();
};

}  // namespace Zamtor::Runtime
