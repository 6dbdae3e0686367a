// Makes the physics components known to content.
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace Engine
