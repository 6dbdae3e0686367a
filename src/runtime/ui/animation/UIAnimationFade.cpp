/*
 * Makes a tween that takes the group's alpha to the end value, from its present value or from a
 * set one.
 */
#include "runtime/ui/animation/UIAnimationFade.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIAnimationFade::Describe(Schema<UIAnimationFade>& schema) {
    schema.Base<UIAnimation>()
        .Field("beginValue", &UIAnimationFade::beginValue)
        .Field("endValue", &UIAnimationFade::endValue)
        .Field("canvasGroup", &UIAnimationFade::canvasGroup);
}

Tween UIAnimationFade::GetTween() {
    AlphaGroup& group = Group();
    // Must come before the tween is made, which takes its start from alpha. The jump is immediate,
    // even when a delay follows.
    if (HasBeginValue()) group.alpha = beginValue;
    return WithDelayAndEase(Tweens::Value(group, group.alpha, endValue, duration));
}

AlphaGroup& UIAnimationFade::Group() {
    // A group set in content is used as it is; otherwise the node's own is looked up once and
    // kept.
    if (!canvasGroup) canvasGroup = &GetNode().Require<AlphaGroup>();
    return *canvasGroup;
}

}  // namespace Zamtor::Runtime
