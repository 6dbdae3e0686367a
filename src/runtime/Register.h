// Makes the runtime library's managers, trackers, advertisement formats and widgets available to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Zamtor::Runtime {

void RegisterRuntime(Engine::Registry& registry);

}  // namespace Zamtor::Runtime
