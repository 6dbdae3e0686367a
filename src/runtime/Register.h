// Makes the runtime library's managers, trackers and advertisement formats available to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Zamtor::Runtime {

void RegisterRuntime(Engine::Registry& registry);

}  // namespace Zamtor::Runtime
