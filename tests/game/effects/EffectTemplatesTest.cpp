/*
 * Runs the effect templates in a drawn world and checks that they change the picture and then end
 * in the right way: pooled ones report back once, others destroy their node, and confetti waits
 * for a call. Shows compares a drawing with one of the empty scene, taken in the constructor.
 */
#include "engine/content/Registry.h"
#include "engine/render/ParticleEffect.h"
#include "game/sound/PlaySoundOnEnable.h"
#include "support/DrawingWorld.h"

namespace Testing {
namespace {

using namespace Engine;

// Stands in for the component that returns an effect to the pool.
struct PoolProbe : Component, ParticleStopListener {
    void OnParticlesStopped() override { ++returns; }
    int returns = 0;
};

class EffectTemplates : public DrawingWorld {
protected:
    EffectTemplates() : DrawingWorld({135, 240}) {
        // Registered under the name that the pooled templates use, so loading them builds the
        // probe, whose counter the test can read.
        world.GetRegistry().AddAs<PoolProbe>("ParticleToPool");
        world.GetRegistry().Add<Game::PlaySoundOnEnable>();
        Build("{position: [0, 0, -1.5], components: {Camera: }}");
        empty = Draw();
    }

    // Runs the effect to its end, and says whether it showed on the way.
    bool Shows() {
        StepSeconds(0.1f);
        const bool shown = Draw().rgba != empty.rgba;
        // Must outlast the longest effect, since the callers check right afterwards that it has
        // ended.
        StepSeconds(4);
        return shown;
    }

    Node& Spawn(const std::string& name) { return Build("base: prefabs/effects/" + name); }

    Pixels empty;
};

TEST_F(EffectTemplates, PooledOnesShowAndThenAskToBeReturned) {
    for (const char* name : {"death", "goo", "cut_goo", "cut_chips", "cut_sparks"}) {
        const Ref<Node> effect = &Spawn(name);
        EXPECT_TRUE(Shows()) << name;
        EXPECT_EQ(effect->Require<PoolProbe>().returns, 1) << name;
    }
}

TEST_F(EffectTemplates, TheOthersShowAndThenRemoveThemselves) {
    for (const char* name :
         {"explosion", "chest_burst", "target_hit", "transfer", "hand_hit", "slash_flash", "piece_smoke"}) {
        // The reference turns false once the node is destroyed.
        const Ref<Node> effect = &Spawn(name);
        EXPECT_TRUE(Shows()) << name;
        EXPECT_FALSE(effect) << name;
    }
}

TEST_F(EffectTemplates, ConfettiWaitsToBePlayed) {
    Node& confetti = Spawn("confetti");
    EXPECT_FALSE(Shows());
    confetti.Require<ParticleEffect>().Play();
    EXPECT_TRUE(Shows());
}

}  // namespace
}  // namespace Testing
