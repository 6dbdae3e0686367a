// Runs a world in a window, in real time.
#pragma once

#include <functional>

namespace Engine {

class Window;
class World;

// Calls `frame` with the real seconds since the last call, at the world's target frame rate, and shows what
// it drew. It sleeps between frames, and in the background. It returns when the game is asked to quit.
void RunMainLoop(Window& window, World& world, const std::function<void(float seconds)>& frame);

}  // namespace Engine
