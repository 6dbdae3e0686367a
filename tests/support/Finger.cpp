/*
 * Plays a finger on the current world's input, changing the input first and then stepping one
 * frame so that the world meets that change.
 */
#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "support/TestWorld.h"

namespace Testing::Finger {

using namespace Engine;

void Press(const Vec2& point) {
    Input::Current().Press(point);
    World::Current().Step(kFrame);
}

void Move(const Vec2& point) {
    Input::Current().Move(point);
    World::Current().Step(kFrame);
}

void Release() {
    Input::Current().Release(Input::Current().PointerPosition());
    World::Current().Step(kFrame);
}

void Tap(const Vec2& point) {
    // Takes two frames, so the world sees the finger down before it is lifted.
    Press(point);
    Release();
}

void Tap(const Node& element) {
    Tap(ScreenRectOf(element).Center());
}

}  // namespace Testing::Finger
