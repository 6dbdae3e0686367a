/*
 * Keeps the registered animations and, on entering a state, builds a new sequence from those that
 * belong to it. All states share one sequence, so a new state kills the one still playing.
 */
#include "runtime/ui/animation/UIAnimationController.h"

#include "engine/content/Schema.h"
#include "runtime/ui/animation/UIAnimation.h"

#include <algorithm>

namespace Zamtor::Runtime {

using namespace Engine;

void UIAnimationController::Describe(Schema<UIAnimationController>& schema) {
    schema.Field("realTime", &UIAnimationController::realTime);
}

void UIAnimationController::RegisterAnimation(UIAnimation& animation) {
    // A second entry for the same animation would put two of its tweens into one sequence.
    if (std::ranges::find(animations, &animation, &Ref<UIAnimation>::Get) == animations.end())
        animations.push_back(&animation);
}

void UIAnimationController::UnregisterAnimation(UIAnimation& animation) {
    std::erase(animations, &animation);
}

Routine UIAnimationController::StateCoroutine(UIAnimationStateType state) {
    seq.Kill();
    seq = Tweens::MakeSequence(*this);
    if (realTime) seq.SetRealTime();
    for (UIAnimation* animation : animations) {
        // Every tween goes in at time 0, so they run side by side and differ only by their own
        // delays and durations.
        if (animation && animation->stateType == state) seq.Insert(0, animation->GetTween());
    }
    co_await seq;
}

void UIAnimationController::StateImmediately(UIAnimationStateType state) {
    for (UIAnimation* animation : animations) {
        if (animation && animation->stateType == state) animation->PlayImmediately();
    }
}

}  // namespace Zamtor::Runtime
