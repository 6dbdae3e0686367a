#include "playtest/NovicePlayer.h"

#include "engine/scene/World.h"

namespace Playtest {

using namespace Game;

namespace {

// A plain swipe: about 280 pixels in 0.15 s on a phone of 5.5 inches.
constexpr float kStrokeInches = 1.6f;
constexpr float kStrokeSeconds = 0.15f;

}  // namespace

void NovicePlayer::ChooseStroke(const Sighting& target) {
    strokeTarget = target.collider;
    ChooseTiming();
    const float across = random.Value() < 0.5f ? -1.0f : 1.0f;
    strokeDirection = target.stroke == ActionCode::Empty ? Vec2(across, 0) : DirectionOf(target.stroke);
}

void NovicePlayer::Slash(const Sighting& target) {
    if (finger.IsDown()) return finger.Lift();
    if (strokeTarget != target.collider) ChooseStroke(target);

    const Vec2 halfStroke = strokeDirection * (kStrokeInches / 2 * World::Current().GetScreen().dpi);
    const Vec2 middle = ScreenPointOf(target.center);
    // The finger hovers where the stroke will start, and goes down only when it is time.
    if (!finger.MoveTowards(middle - halfStroke) || !IsDue(target)) return;
    finger.Press();
    strokeEnd = middle + halfStroke;
    strokeInchesPerSecond = kStrokeInches / kStrokeSeconds;
}

}  // namespace Playtest
