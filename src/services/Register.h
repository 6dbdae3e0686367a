// Makes the component that shows the local advertisements available to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Services {

void RegisterServices(Engine::Registry& registry);

}  // namespace Services
