/*
 * Builds the tween that moves a node to a local position, and lists the fields that content can
 * set.
 */
#include "runtime/ui/animation/UIAnimationMove.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIAnimationMove::Describe(Schema<UIAnimationMove>& schema) {
    schema.Base<UIAnimation>()
        .Field("beginValue", &UIAnimationMove::beginValue)
        .Field("endValue", &UIAnimationMove::endValue)
        .Field("rectTransform", &UIAnimationMove::rectTransform);
}

Tween UIAnimationMove::GetTween() {
    // Set while the tween is being built, so the node already sits at its start during any delay.
    if (HasBeginValue()) Target().SetLocalPosition(beginValue);
    return WithDelayAndEase(Tweens::LocalMove(Target(), endValue, duration));
}

}  // namespace Zamtor::Runtime
