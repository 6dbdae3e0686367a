// The part of the screen that the on-screen keyboard hides.
#pragma once

#include "engine/scene/World.h"

namespace Zamtor::Runtime::SoftwareKeyboardArea {

// In pixels; 0 on a desktop.
inline int Height() {
    return static_cast<int>(Engine::World::Current().GetScreen().keyboardHeight);
}

}  // namespace Zamtor::Runtime::SoftwareKeyboardArea
