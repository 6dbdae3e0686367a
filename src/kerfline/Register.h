// Makes the mesh cutter's components known to content.
#pragma once

namespace Engine {
class Registry;
}

namespace Kerfline {

void RegisterKerfline(Engine::Registry& registry);

}  // namespace Kerfline
