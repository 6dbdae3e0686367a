// Makes the interface kit's widgets available to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Zamtor::Runtime {

void RegisterUiKit(Engine::Registry& registry);

}  // namespace Zamtor::Runtime
