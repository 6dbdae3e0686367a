/*
 * Turns a scripted player's wishes into presses, moves and releases, one frame at a time. Input
 * hears of a change only: pressing twice or lifting a lifted finger sends nothing.
 */
#include "playtest/Finger.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <utility>

namespace Playtest {

namespace {

constexpr int kTapFrames = 3;

}  // namespace

bool Finger::MoveTowards(const Vec2& point, float inchesPerSecond) {
    const Screen& screen = World::Current().GetScreen();
    const Vec3 goal(glm::clamp(point, Vec2(1), screen.Size() - 1.0f), 0);
    const Vec2 next(
        Engine::MoveTowards(Vec3(position, 0), goal, inchesPerSecond * screen.dpi * Time::RealDelta()));
    if (down && next != position) Input::Current().Move(next);
    position = next;
    return position == Vec2(goal);
}

void Finger::Press() {
    if (!std::exchange(down, true)) Input::Current().Press(position);
}

void Finger::Lift() {
    tapFrames = 0;
    if (std::exchange(down, false)) Input::Current().Release(position);
}

// Call it once a frame until it returns true. The press sets tapFrames to 1, two further calls
// make it 2 and 3, and the third lifts.
bool Finger::Tap(const Vec2& point) {
    if (tapFrames > 0) {
        if (++tapFrames <= kTapFrames) return false;
        Lift();
        return true;
    }
    if (down) {
        Lift();
    } else if (MoveTowards(point)) {
        Press();
        tapFrames = 1;
    }
    return false;
}

}  // namespace Playtest
