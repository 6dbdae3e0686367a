/*
 * Registers the trail node with the schema under its field name.
 */
#include "game/blade/Sword.h"

#include "engine/content/Schema.h"

namespace Game {

void Sword::Describe(Schema<Sword>& schema) {
    schema.Field("trail", &Sword::trail);
}

}  // namespace Game
