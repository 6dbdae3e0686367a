// One blade of the collection, as configured under content/config/Shop.
#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Game {

class ShopBlade : public Asset {
public:
    static void Describe(Schema<ShopBlade>& schema);

    void Clone(const ShopBlade& data);

    int id = 0;
    // Also the name of the blade's node under the character's sword holder.
    std::string name;
    std::shared_ptr<Sprite> icon;
    // The lowest level at which the shop may grant it.
    int levelRequired = 1;
};

}  // namespace Game
