#include "game/level/scenery/Platform.h"

#include "engine/content/Schema.h"

namespace Game {

void Platform::Describe(Engine::Schema<Platform>& schema) {
    schema.Field("radius", &Platform::radius).Check([](const Platform& platform) -> std::string {
        return platform.radius > 0 ? "" : "a platform needs a radius above 0";
    });
}

}  // namespace Game
