/*
 * Steers the finger from one random point to the next and, on arrival, presses, lifts or drags on,
 * with an occasional rest after a lift.
 */
#include "playtest/MonkeyPlayer.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Playtest {

void MonkeyPlayer::Act() {
    if (Time::RealNow() < restUntil || !finger.MoveTowards(goal, inchesPerSecond)) return;

    // A slowed drag lasts only until its goal is reached.
    inchesPerSecond = Finger::kTopInchesPerSecond;
    if (!finger.IsDown()) {
        finger.Press();
    } else if (random.Value() < 0.6f) {
        finger.Lift();
        goal = AnyPoint();
        if (random.Value() < 0.2f) restUntil = Time::RealNow() + ReactionTime();
    } else {
        goal = AnyPoint();
        inchesPerSecond *= random.Range(0.2f, 1.0f);
    }
}

Vec2 MonkeyPlayer::AnyPoint() {
    return World::Current().GetScreen().Size() * Vec2{random.Value(), random.Value()};
}

}  // namespace Playtest
