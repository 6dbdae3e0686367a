// Makes the engine's components, assets and file formats available to content.
#pragma once

namespace Engine {

class Registry;

void RegisterEngine(Registry& registry);

}  // namespace Engine
