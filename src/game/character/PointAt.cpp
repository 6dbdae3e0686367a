/*
 * Registers the target as required, since each late update dereferences it.
 */
#include "game/character/PointAt.h"

#include "engine/content/Schema.h"

namespace Game {

void PointAt::Describe(Schema<PointAt>& schema) {
    schema.Required("target", &PointAt::target);
}

}  // namespace Game
