// What the runner comes upon in the lane, real templates each: what strikes stands at arm's reach, and what
// is left uncut is gone before the eye reaches it. ViewWatch says how the share of the screen and the
// camera's place inside a thing are measured.
#include "game/GameWorld.h"
#include "game/blade/DynamicSlasher.h"
#include "playtest/ViewWatch.h"

namespace Game {
namespace {

// Past this share the player no longer sees what comes, nor where the runner is.
constexpr float kMostOfTheView = 0.6f;

struct Meeting {
    const char* name;
    const char* prefab;
    bool strikes;
};

class ViewKeptClear : public GameWorld, public testing::WithParamInterface<Meeting> {};

// The runner does nothing and goes on to the end, or falls to the blow.
TEST_P(ViewKeptClear, WhatTheRunnerComesUponNeverFillsTheViewNorTakesTheCameraIn) {
    Play({.enemies =
              GetParam().strikes ? std::vector{Stage::At(8, GetParam().prefab)} : std::vector<std::string>{},
          .props = GetParam().strikes ? std::vector<std::string>{}
                                      : std::vector{Stage::At(8, GetParam().prefab)}});
    Player().slashBehaviour->SetEnabled(false);
    const Ref<Node> thing = GetParam().strikes ? EnemyNode() : PropNode();
    const Camera& camera = *Player().camera;
    float most = 0;
    int inside = 0;
    for (int frame = 0; frame < 6 * 60 && thing; ++frame) {
        Step();
        if (!thing) break;
        most = std::max(most, Playtest::ViewWatch::ShareOf(*thing, camera));
        inside += Playtest::ViewWatch::IsAround(*thing, camera);
    }
    EXPECT_LE(most, kMostOfTheView);
    EXPECT_EQ(inside, 0);
    if (GetParam().strikes) {
        EXPECT_EQ(Player().health->value, 0) << "the blow landed";
    } else {
        // A gift is handed over as the runner comes.
        EXPECT_TRUE(!thing || Player().GetNode().Position().z > 9) << "the runner went on past it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ViewKeptClear,
    testing::Values(Meeting{"Grumlet", "enemies/grumlet_1", true},
                    Meeting{"SpearCharger", "enemies/grumlet_3", true},
                    Meeting{"Guard", "enemies/grumlet_4", true}, Meeting{"Bulldog", "enemies/woofen", true},
                    Meeting{"Chest", "props/chest", false}, Meeting{"Melon", "props/melon", false},
                    Meeting{"Bamboo", "props/bamboo", false}, Meeting{"Dummy", "props/dummy", false},
                    Meeting{"Gift", "props/gift", false}),
    [](const testing::TestParamInfo<Meeting>& info) { return info.param.name; });

}  // namespace
}  // namespace Game
