/*
 * Builds the tween that scales a node to an end value, and lists the fields that content can set.
 */
#include "runtime/ui/animation/UIAnimationScale.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIAnimationScale::Describe(Schema<UIAnimationScale>& schema) {
    schema.Base<UIAnimation>()
        .Field("beginValue", &UIAnimationScale::beginValue)
        .Field("endValue", &UIAnimationScale::endValue)
        .Field("rectTransform", &UIAnimationScale::rectTransform);
}

Tween UIAnimationScale::GetTween() {
    // Set while the tween is being built, so the node already has its first size during any delay.
    if (HasBeginValue()) Target().SetLocalScale(beginValue);
    return WithDelayAndEase(Tweens::Scale(Target(), endValue, duration));
}

}  // namespace Zamtor::Runtime
