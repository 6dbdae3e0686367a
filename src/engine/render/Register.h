// Makes the components, assets and file formats of the 3D renderer known to content.
#pragma once

namespace Engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace Engine
