// What the game was started with. Ask the world for it: `World::Current().Get<LaunchFlags>()`.
#pragma once

namespace Engine {

struct LaunchFlags {
    // The developer tools exist only when this is set.
    bool dev = false;
};

}  // namespace Engine
