// The kinds of enemy. The sound tables choose voices by them.
#pragma once

namespace Game {

enum class EnemyType {
    Grumlet_1,
    Grumlet_2,
    Grumlet_3,
    Grumlet_4,
    Grumlet_5,
    Boss_1,
    Boss_2,
    Purrox,
    Woofen,
    Bruntle,
    Tallowen,
    Plushor,
    Yelpra,
    Spindra,
};

constexpr const char* EnumNames(EnemyType) {
    return "Grumlet_1 Grumlet_2 Grumlet_3 Grumlet_4 Grumlet_5 Boss_1 Boss_2 "
           "Purrox Woofen Bruntle Tallowen Plushor Yelpra Spindra";
}

}  // namespace Game
