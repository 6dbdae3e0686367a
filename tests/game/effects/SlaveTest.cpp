/*
 * Exercises the effects' hub and its pool on a running game: slow motion, animation fades, and the
 * life of pooled and unpooled effects. Time is stepped in unscaled seconds, so holds given in game
 * time last longer here.
 */
#include "game/effects/Slave.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "game/GameWorld.h"
#include "game/effects/ObjectPool.h"

namespace Game {
namespace {

using EffectsHub = GameWorld;

TEST_F(EffectsHub, SlowMotionEasesInHoldsInGameTimeAndGivesWayToTheNext) {
    std::string ended;
    Slave::Inst->SlowMotion(0.2f, 0.1f, 0, [&] { ended += 'a'; });
    EXPECT_EQ(Time::Scale(), 0.2f);
    // Replaces the first slow motion, whose callback is dropped. It eases for 0.5 s, so at 0.25 s
    // the scale is midway between 0.2 and 0.5; one game second at half speed then takes 2 s, which
    // ends it at 2.5 s, between the checks at 2.35 and 2.65.
    Slave::Inst->SlowMotion(0.5f, 1, 0.5f, [&] { ended += 'b'; });
    StepSeconds(0.25f);
    EXPECT_NEAR(Time::Scale(), 0.35f, 0.02f);
    StepSeconds(2.1f);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ended, "b");

    Slave::Inst->SlowMotion(0.5f, 0.1f);
    // Cancels the running slow motion without restoring the scale, and its own 0.1 is not applied.
    Slave::Inst->SlowMotion(0.1f, Slave::kStopOnly);
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(EffectsHub, AFadeToThePlayingStateOrAMissingOneIsIgnoredUnlessForced) {
    Animator& animator = *Player().animator;
    StepSeconds(0.5f);
    Slave::CrossFadeAnimation(animator, "Run", 0.2f);
    Slave::CrossFadeAnimation(animator, "Waltz", 0.2f, true);
    EXPECT_EQ(animator.NextState(), "");
    Slave::CrossFadeAnimation(animator, "Run", 0.2f, true);
    EXPECT_EQ(animator.NextState(), "Run");
}

TEST_F(EffectsHub, PooledEffectsComeBackAndTheOthersRemoveThemselves) {
    Slave& hub = *Slave::Inst;
    const Ref<Node> pooled[] = {&hub.PlayBloodFX({1, 2, 3}), &hub.PlayDeathFX({})};
    const Ref<Node> fresh[] = {&hub.PlayExplosionFX({}), &hub.PlayChestExplosionFX({}),
                               &hub.PlayTargetHitFX({}), &hub.PlayTransferFX({}), &hub.PlayHandHitFX({})};
    EXPECT_TRUE(Near(pooled[0]->Position(), {1, 2, 3}));
    StepSeconds(6);
    for (const Ref<Node>& effect : pooled) EXPECT_FALSE(effect->IsActive());
    for (const Ref<Node>& effect : fresh) EXPECT_FALSE(effect);
    EXPECT_EQ(&hub.PlayBloodFX({}), pooled[0]);
}

TEST_F(EffectsHub, ThePoolGrowsOnDemandAndSurvivesLosses) {
    ObjectPool& pool = *ObjectPool::Instance;
    const Prefab spark(std::make_unique<Node>("Spark"));
    Node& parent = Node::Create("Parent");
    for (int i = 0; i < 11; ++i) pool.GetFromPool(spark, &parent);
    // A copy, since returning the instances may change the parent's list.
    const std::vector<Node*> handedOut = parent.Children();
    ASSERT_EQ(handedOut.size(), 11u);
    for (Node* instance : handedOut) pool.ReturnToPool(*instance);

    // The last one returned is the first to go out again, so the next request meets this destroyed
    // instance and must still yield a live node; the one after gets number 9.
    handedOut[10]->DestroyNow();
    EXPECT_TRUE(pool.GetFromPool(spark, &parent).IsActiveInHierarchy());
    EXPECT_EQ(&pool.GetFromPool(spark, &parent), handedOut[9]);
    EXPECT_THROW(pool.ReturnToPool(parent), std::out_of_range);
}

}  // namespace
}  // namespace Game
