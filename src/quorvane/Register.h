// Makes every game event, listener, variable and collection usable from content, under its alias.
#pragma once

namespace Engine {
class Registry;
}

namespace Quorvane {

void RegisterQuorvane(Engine::Registry& registry);

}  // namespace Quorvane
