/*
 * Checks what a blow does to a health: the value left, its label, the order of the owner's
 * callbacks and the blood shown. Each case builds a fresh holder, applies its blows with no frame
 * between them, and compares the list that the callbacks filled.
 */
#include "engine/render/TextMesh.h"
#include "game/Register.h"
#include "game/character/Health.h"
#include "game/effects/ObjectPool.h"
#include "game/effects/Slave.h"
#include "support/TestWorld.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAreArray;

// A health with a label, and an owner that writes down what it hears.
class Blows : public Testing::TestWorld {
protected:
    Blows() {
        RegisterGame(world.GetRegistry());
        Node& hub = Node::Create("Hub");
        hub.Add<ObjectPool>();
        // Blood is counted among the children of this node, so it must stand before the first
        // blow.
        hub.Add<Slave>().bloodExplosionFX = world.GetContent().Load<Prefab>("prefabs/effects/goo");
    }

    Health& Holder(float value) {
        Health& health =
            Build(fmt::format("{{components: {{TextMesh: {{}}, Health: {{value: {}, textHP: .}}}}}}", value))
                .Require<Health>();
        // Both callbacks read the value when they run, so an entry also shows that it was already
        // lowered and clamped by then.
        health.OnDeath = [this, &health] { heard.push_back(fmt::format("death at {}", health.value)); };
        health.OnTakeDame = [this, &health] { heard.push_back(fmt::format("blow at {}", health.value)); };
        return health;
    }

    static int BloodShown() {
        int shown = 0;
        for (const Node* effect : Slave::Inst->GetNode().Children()) shown += effect->IsActive();
        return shown;
    }

    std::vector<std::string> heard;
};

TEST_F(Blows, CallTheOwnerInOrderBleedOnlyWhileAliveAndStopAtNothing) {
    struct Case {
        float value;
        std::vector<float> blows;  // all in one frame
        float left;
        std::vector<std::string> heard;
        int blood;
    };
    // With 250 and three blows of 100 the value goes 150, 50, 0, and the two blows it survives
    // bleed.
    const Case cases[] = {
        {250, {100}, 150, {"blow at 150"}, 1},
        {100, {100}, 0, {"death at 0", "blow at 0"}, 0},
        {50, {200}, 0, {"death at 0", "blow at 0"}, 0},
        {100, {100, 100}, 0, {"death at 0", "blow at 0", "death at 0", "blow at 0"}, 0},
        {250, {100, 100, 100}, 0, {"blow at 150", "blow at 50", "death at 0", "blow at 0"}, 2},
        {100, {-50}, 150, {"blow at 150"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} hit by {}", c.value, fmt::join(c.blows, " and ")));
        heard.clear();
        Health& health = Holder(c.value);
        // Blood from earlier cases is still active, as no time passes, so the difference is what
        // counts.
        const int bloodBefore = BloodShown();
        for (const float blow : c.blows) health.TakeDame(blow);
        EXPECT_EQ(health.value, c.left);
        EXPECT_EQ(health.textHP->text, fmt::format("{}", c.left));
        EXPECT_THAT(heard, ElementsAreArray(c.heard));
        EXPECT_EQ(BloodShown() - bloodBefore, c.blood);
        health.GetNode().DestroyNow();
    }
}

}  // namespace
}  // namespace Game
