/*
 * Registers the advertisement screen's component, which the house advertisement prefab needs in
 * order to load.
 */
#include "services/Register.h"

#include "engine/content/Registry.h"
#include "services/ads/HouseAdScreen.h"

namespace Services {

void RegisterServices(Engine::Registry& registry) {
    registry.Add<HouseAdScreen>();
}

}  // namespace Services
