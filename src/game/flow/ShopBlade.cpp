/*
 * Binds a blade's settings to its content schema, where id and name are required, and copies them
 * between blades.
 */
#include "game/flow/ShopBlade.h"

#include "engine/content/Schema.h"

namespace Game {

void ShopBlade::Describe(Schema<ShopBlade>& schema) {
    schema.Required("id", &ShopBlade::id)
        .Required("name", &ShopBlade::name)
        .Field("icon", &ShopBlade::icon)
        .Field("levelRequired", &ShopBlade::levelRequired);
}

void ShopBlade::Clone(const ShopBlade& data) {
    id = data.id;
    name = data.name;
    // Copying the shared_ptr makes both blades share one sprite.
    icon = data.icon;
    levelRequired = data.levelRequired;
}

}  // namespace Game
