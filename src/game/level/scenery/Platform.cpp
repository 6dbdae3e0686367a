/*
 * Describes the platform's radius to the content schema, with the range it must keep to.
 */
#include "game/level/scenery/Platform.h"

#include "engine/content/Schema.h"

namespace Game {

// The message below spells this number out, so both must change together.
constexpr float kLargestRadius = 20;

void Platform::Describe(Engine::Schema<Platform>& schema) {
    schema.Field("radius", &Platform::radius).Check([](const Platform& platform) -> std::string {
        return platform.radius > 0 && platform.radius <= kLargestRadius
                   ? ""
                   : "a platform needs a radius above 0 and at most 20";
    });
}

}  // namespace Game
