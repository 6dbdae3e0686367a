// The only way in which a scripted player touches the game: one finger, no faster than a real one.
#pragma once

#include "engine/core/Math.h"

namespace Playtest {

using namespace Engine;

class Finger {
public:
    // A brisk swipe.
    static constexpr float kTopInchesPerSecond = 16;

    bool IsDown() const { return down; }
    const Vec2& Position() const { return position; }

    // Goes one frame's way towards a point of the screen, dragging if it is down. True on arrival.
    bool MoveTowards(const Vec2& point, float inchesPerSecond = kTopInchesPerSecond);
    void Press();
    void Lift();
    // One frame of a tap: lifts, travels, presses and lifts again. True in the frame in which it ends.
    bool Tap(const Vec2& point);

private:
    Vec2 position{};
    bool down = false;
    // Counts the frames of a tap's press; 0 when there is none.
    int tapFrames = 0;
};

}  // namespace Playtest
