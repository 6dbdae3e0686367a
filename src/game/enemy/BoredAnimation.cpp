/*
 * Counts the time spent idling and, once the patience of 3 or 4 has run out, waits for a loop to
 * begin before it picks a variation. The variation lasts until the end of a loop, when `ResetIdle`
 * starts the count again with a new patience. The last line of each update glides the animator's
 * parameter towards `_boredAnimation`, so the rest of the code only has to change that number.
 */
#include "game/enemy/BoredAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/scene/World.h"

namespace Game {

namespace {

constexpr std::string_view kParameter = "BoredAnimation";
constexpr int kShortestPatience = 3;
constexpr int kLongestPatience = 4;
// Variations begin and end with a loop, where all the clips share one pose.
constexpr float kLoopJustBegun = 0.02f;
constexpr float kLoopAboutToEnd = 0.98f;
constexpr float kGlideTime = 0.2f;

int RandomUpTo(int least, int most) {
    return World::Current().GetRandom().Range(least, most + 1);
}

}  // namespace

void BoredAnimation::Describe(Schema<BoredAnimation>& schema) {
    schema.Field("_numberOfBoredAnimations", &BoredAnimation::_numberOfBoredAnimations)
        .Copied(&BoredAnimation::_timeUntilBored)
        .Copied(&BoredAnimation::_boredAnimation)
        .Copied(&BoredAnimation::_idleTime)
        .Copied(&BoredAnimation::_isBored);
}

void BoredAnimation::OnStateEnter(Animator&) {
    ResetIdle();
}

void BoredAnimation::OnStateUpdate(Animator& animator, float normalizedTime) {
    const float phase = Repeat(normalizedTime, 1);
    if (!_isBored) {
        _idleTime += Time::Delta();
        if (_idleTime > _timeUntilBored && phase < kLoopJustBegun) {
            _isBored = true;
            // With three variations, a pick of 2 gives 2 * 2 - 1 = 3. The parameter jumps to 2,
            // which is plain idling as well, and then glides to 3 without passing through another
            // variation.
            _boredAnimation = 2 * RandomUpTo(1, _numberOfBoredAnimations) - 1;
            animator.SetFloat(kParameter, static_cast<float>(_boredAnimation - 1));
        }
    } else if (phase > kLoopAboutToEnd) {
        ResetIdle();
    }
    animator.SetFloat(kParameter, static_cast<float>(_boredAnimation), kGlideTime, Time::Delta());
}

void BoredAnimation::ResetIdle() {
    // Steps from the odd value of a variation to the idling just below it, as from 3 to 2. Without
    // the check, entering the state while not bored would leave an odd value behind.
    if (_isBored) --_boredAnimation;
    _isBored = false;
    _idleTime = 0;
    _timeUntilBored = static_cast<float>(RandomUpTo(kShortestPatience, kLongestPatience));
}

}  // namespace Game
