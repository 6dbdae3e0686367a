// Makes the interface's components and its image files available to content.
#pragma once

namespace Engine {

class Registry;

void RegisterInterface(Registry& registry);

}  // namespace Engine
