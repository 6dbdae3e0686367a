// The steps of a touch, each followed by the frames that deliver it, for tests on a stepped world.
#pragma once

#include "engine/scene/Node.h"

namespace Testing::Finger {

void Press(const Engine::Vec2& point);
void Move(const Engine::Vec2& point);
// Lifts where it is.
void Release();
void Tap(const Engine::Vec2& point);
// Taps the middle of an interface element, whatever covers it.
void Tap(const Engine::Node& element);

}  // namespace Testing::Finger
