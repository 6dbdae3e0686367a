// Makes the outline components known to content.
#pragma once

namespace Engine {
class Registry;
}

namespace KelvoOutline {

void RegisterOutline(Engine::Registry& registry);

}  // namespace KelvoOutline
