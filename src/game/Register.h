// Makes the game's components and assets available to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Game {

void RegisterGame(Engine::Registry& registry);

}  // namespace Game
