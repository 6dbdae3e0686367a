/*
 * Plays short stages of the real game to check fights from end to end: blade cuts, enemy attacks,
 * shots, bombs, tutorials, gifts and fists. A test describes a stage, starts it with Play, or with
 * Load and StartPlay when something must change in between, then steps frames and reads the state
 * back through the helpers of the Combat fixture. Enemies, Shots and Props are other names for
 * that fixture, while Hands extends it with punches. Steps are deterministic, and some tests
 * depend on exact frame counts.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SplinePath.h"
#include "game/GameWorld.h"
#include "game/blade/DynamicSlasher.h"
#include "game/blade/Sword.h"
#include "game/bullet/ParabolBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/bullet/SplineBullet.h"
#include "game/camera/CameraController.h"
#include "game/character/HandAttack.h"
#include "game/character/SplinePathMove.h"
#include "game/character/ThrowBehaviour.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/RangeAttack.h"
#include "game/flow/ShopBlade.h"
#include "game/obstacle/Door.h"
#include "game/ui/HitFlash.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/TutorialOverlay.h"

#include <set>

namespace Game {
namespace {

// Adds to the game world a plain enemy to which a test attaches the attacks it needs, and short
// ways to read what the fight has done.
class Combat : public GameWorld {
protected:
    // An enemy with no attack but those given, so that they are all the test's own.
    static std::string Foe(float z, const std::string& components, float x = 0) {
        return Stage::At(z, "enemies/bare", components, x);
    }

    Combat() {
        // Written before a stage is loaded, since stages refer to it by name. Muzzle is both a
        // barrel and the path that a curving shot follows, and High is a second barrel or a target
        // of its own.
        extraContent.Write("prefabs/enemies/bare.yaml", R"(
base: models/enemies/grumlet_1
with: [prefabs/enemies/parts/enemy]
components: {Enemy: {type: Grumlet_1}, Animator: {model: models/enemies/grumlet_1}, Health: {value: 100}}
children:
  Rig/Body: {components: {CapsuleCollider: {center: [0, 0.45, 0], height: 0.9, radius: 0.25}}}
  Muzzle:
    position: [0, 0.45, 0.7]
    components: {SplinePath: {points: [[0, 0, 0], [1, 0, 2], [0, 0, 4], [0, 0, 9]]}}
  High: {position: [0.5, 1.5, 0.7]}
)");
    }

    // The latest burst of a blow on the runner, which is a copy of the hit effect under the effects' hub;
    // null when there is none. The hub also keeps other effects, pooled ones among them.
    static const Node* LatestBlowBurst() {
        const std::string& burst = Slave::Inst->targetHitFx->Root().name;
        const std::vector<Node*> effects = Slave::Inst->GetNode().Children();
        // Searched from the back, because new copies are added at the end of the hub's children.
        const auto found = std::find_if(effects.rbegin(), effects.rend(),
                                        [&](const Node* effect) { return effect->name == burst; });
        return found == effects.rend() ? nullptr : *found;
    }

    // One who fires a shot of this kind as soon as play starts.
    static std::string Shooter(float z, const std::string& shot) {
        // The range of 30 exceeds the distances used here, so the runner is a target from the
        // start.
        return Foe(
            z, "RangeAttack: {range: 30, gunBarrel: ./Muzzle, bulletPrefab: prefabs/bullets/" + shot + "}");
    }

    template <class Kind = Bullet>
    Ref<Kind> AwaitShot() {
        // Expects rather than asserts, as the function returns a value; after a timeout the caller
        // gets a null reference.
        EXPECT_TRUE(StepUntil([] { return MapNode().GetInChildren<Kind>(); }));
        return MapNode().GetInChildren<Kind>();
    }

    // Lets a shot come into the blade's reach, and keeps it there.
    void HoldInReach(const Ref<Bullet>& shot) {
        const Node& grip = Player().slashBehaviour->GetNode();
        ASSERT_TRUE(
            StepUntil([&] { return glm::distance(shot->GetNode().Position(), grip.Position()) < Reach(); }));
        // A ratio of 1 takes away the shot's whole speed, and the wide range makes the slowing
        // apply at once, so the shot hangs still while the slash is made.
        shot->slowRatio = 1;
        shot->rangeSlow = 10;
    }

    static float Gap(const Node& node) {
        return glm::distance(node.Position(), Player().GetNode().Position());
    }
    // Zero while nothing slows the runner and negative while something does.
    static float RunOffset() { return Route().splinePathMove->tempSpeed; }
    static Health& HealthOf(const Node& node) { return node.Require<Health>(); }
    static std::string AnimationOf(const Node& node) { return StateOf(*node.Require<Enemy>().animator); }
    // A standing enemy's body is kinematic; a throw hands it over to physics.
    static bool IsThrown(const Node& node) { return !node.Require<RigidBody>().isKinematic; }
    static size_t ShotCount() { return MapNode().GetAllInChildren<Bullet>().size(); }

    // How many of the posed mesh's closed shells hold the point: a ray from it leaves each shell that it
    // starts in once more than it enters.
    static int ShellsAround(const SkinnedMeshRenderer& body, const Vec3& point) {
        const MeshData posed = body.Bake();
        const Node& node = body.GetNode();
        const auto world = [&](std::uint32_t index) {
            // Applies rotation and position but no scale, so the baked positions are taken as
            // already scaled.
            return node.Position() + node.Rotation() * posed.positions[index];
        };
        // A slanted direction, unlikely to run along an edge or within a face, where the count
        // could go wrong.
        const Vec3 ray = Normalized(Vec3(0.31f, 0.87f, 0.38f));
        const std::vector<std::uint32_t> triangles = posed.Triangles();
        int shells = 0;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = world(triangles[i]), b = world(triangles[i + 1]), c = world(triangles[i + 2]);
            const Vec3 normal = glm::cross(b - a, c - a);
            const float facing = glm::dot(normal, ray);
            if (facing == 0) continue;
            // The distance along the ray to the triangle's plane. The normal needs no unit length,
            // since it divides out here and the tests below use signs alone.
            const float along = glm::dot(normal, a - point) / facing;
            if (along <= 0) continue;
            const Vec3 p = point + ray * along;
            // The hit lies inside the triangle when it is on the inner side of all three edges.
            if (glm::dot(glm::cross(b - a, p - a), normal) < 0 ||
                glm::dot(glm::cross(c - b, p - b), normal) < 0 ||
                glm::dot(glm::cross(a - c, p - c), normal) < 0) {
                continue;
            }
            // A normal that points along the ray marks an exit, one against it an entry. From
            // inside one shell with another ahead the sum is 1 - 1 + 1 = 1; from outside both,
            // each entry cancels an exit and it is 0.
            shells += facing > 0 ? 1 : -1;
        }
        return shells;
    }
};

using Enemies = Combat;

// A piece with a body of its own is thrown; a ragdoll's pieces, whose bodies are their parts, drop limp.
TEST_F(Combat, APieceIsThrownAndARagdollDropsLimp) {
    const std::string crate = Stage::At(20, "props/crate");
    const std::string plushor = Stage::At(20, "enemies/plushor", "Health: {value: 100}");
    for (const bool ragdoll : {false, true}) {
        SCOPED_TRACE(ragdoll ? "ragdoll" : "plain");
        if (ragdoll) {
            Play({.enemies = {plushor}}, 0);
        } else {
            Play({.props = {crate}}, 0);
        }
        Node& target = ragdoll ? *EnemyNode() : *PropNode();
        PutInReach(target);
        Slash(target, {1, 0});
        ASSERT_GE(Pieces().size(), 2u);
        int limp = 0;
        for (Node* piece : Pieces()) {
            // A piece of the ragdoll that holds but one of its parts is a plain piece.
            if (piece->Get<RigidBody>()) {
                // The slash goes sideways, yet a thrown piece must also move forward, away from
                // the runner.
                EXPECT_GT(piece->Get<RigidBody>()->velocity.z, 0.3f) << piece->name;
                continue;
            }
            ++limp;
            for (const RigidBody* part : piece->GetAllInChildren<RigidBody>())
                EXPECT_LT(glm::length(Horizontal(part->velocity)), 0.05f) << part->GetNode().name;
        }
        // Makes sure that the plushor gave at least one limp piece and the crate none; without it
        // the loop could pass by checking nothing of the kind.
        EXPECT_EQ(limp > 0, ragdoll);
    }
}

TEST_F(Combat, ARagdollsPiecesComeToRestOnTheFloorNotInIt) {
    // The top of the box below: its centre is at -1.5 and half its height is 0.5.
    constexpr float kFloor = -1;
    const std::string floor = "{components: {BoxCollider: {center: [0, -1.5, 20], size: [20, 1, 60]}}}";
    Play({.enemies = {Stage::At(20, "enemies/plushor", "Health: {value: 100}")}, .props = {floor}}, 0);
    PutInReach(*EnemyNode());
    // Split down the middle, so that the halves lie side by side.
    Slash(*EnemyNode(), {0, -1});
    // The blade, held still, would cut them again as they fall.
    Player().slashBehaviour->sword->Require<Collider>().SetEnabled(false);
    // Kept as references, so that a piece removed too early fails the assertion in the loop
    // instead of being read after its end.
    std::vector<Ref<Node>> ragdolls;
    for (Node* piece : Pieces()) {
        if (!piece->Get<RigidBody>()) ragdolls.emplace_back(piece);
    }
    ASSERT_FALSE(ragdolls.empty());
    const auto lowestPoint = [](Node& piece) {
        float lowest = kInfinity;
        // Measures the posed skin rather than the colliders, since the skin is what would be seen
        // sinking.
        for (const auto* skin : piece.GetAllInChildren<SkinnedMeshRenderer>()) {
            const Node& node = skin->GetNode();
            for (const Vec3& vertex : skin->Bake().positions)
                lowest = std::min(lowest, (node.Position() + node.Rotation() * vertex).y);
        }
        return lowest;
    };
    // Where each lies last before it begins to shrink away.
    std::vector<float> lowest(ragdolls.size(), kInfinity);
    // A piece whose scale differs from this has begun to shrink, and its last reading is kept. A
    // piece never read would stay at infinity and fail the upper bound below.
    const Vec3 size = ragdolls[0]->LocalScale();
    for (int step = 0; step < 20; ++step) {
        StepSeconds(0.1f);
        for (size_t i = 0; i < ragdolls.size(); ++i) {
            ASSERT_TRUE(ragdolls[i]);
            if (ragdolls[i]->LocalScale() == size) lowest[i] = lowestPoint(*ragdolls[i]);
        }
    }
    for (size_t i = 0; i < ragdolls.size(); ++i) {
        EXPECT_GT(lowest[i], kFloor - 0.01f) << ragdolls[i]->name << " sinks into the floor";
        EXPECT_LT(lowest[i], kFloor + 0.05f) << ragdolls[i]->name << " is not down on the floor";
    }
}

TEST_F(Combat, AKillingBlowShowsInItsFrameAndTheFallenViewStaysOutOfEveryBody) {
    // The cases vary the side the blow comes from, its timing and who stands near, as these decide
    // where the dying view may end up.
    const struct {
        const char* what;
        std::vector<std::string> enemies;
    } cases[] = {
        {"a club ahead", {Foe(6, "MeleeAttack: {targetTags: [Player]}")}},
        {"a club from the right", {Foe(6, "MeleeAttack: {targetTags: [Player]}", 0.35f)}},
        {"a lunge in slow motion",
         {Foe(6, "MeleeAttack: {targetTags: [Player], halfSize: 0.5, isSlowOnAttack: true}", -0.2f)}},
        {"a pack", {Foe(6, "MeleeAttack: {targetTags: [Player]}", -0.3f), Foe(6.6f, "", 0.3f)}},
        {"a shot", {Shooter(9, "pellet")}},
        // The view falls to the right.
        {"a club, and a bystander where the view falls",
         {Foe(6, "MeleeAttack: {targetTags: [Player]}"), Foe(5.6f, "", 0.55f)}},
        {"a club, and a bystander beside the runner",
         {Foe(6, "MeleeAttack: {targetTags: [Player]}"), Foe(5.4f, "", 0.6f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Play({.enemies = c.enemies});
        // Without the blade neither the attacker nor the shot can be cut before the blow lands.
        Player().slashBehaviour->GetNode().SetActive(false);
        const Node& eye = Player().camera->GetNode();
        // Stops on the very frame of death, so the checks that follow allow no delay for the
        // flash, the shake and the burst.
        ASSERT_TRUE(StepUntil([] { return Player().health->value <= 0; }));
        EXPECT_TRUE(Display().GetNode().GetInChildren<HitFlash>()->IsShowing());
        EXPECT_GT(PlayZone::Inst->cameraController->FPSCamera->noise.amplitudeGain, 1) << "a landing's thump";
        const Node* burst = LatestBlowBurst();
        ASSERT_NE(burst, nullptr) << "the killing blow bursts before the eye";
        // A positive depth means that the point lies in front of the camera.
        EXPECT_GT(Player().camera->WorldToScreenPoint(burst->Position()).z, 0)
            << "the burst is before the eye";

        // Long enough for the fall of the view to finish; the last part of the loop expects it to
        // lie still.
        StepSeconds(2.4f);
        ASSERT_EQ(State(), GameState::Ending);
        // The picture starts here and not at the eye, so this is the point that must not be inside
        // a mesh.
        const Vec3 nearPlane = eye.Position() + eye.Forward() * Player().camera->nearClip;
        for (Node* enemy : LevelManager::Inst->currentMap->listEnemy->Children()) {
            for (const Collider* body : enemy->GetAllInChildren<Collider>()) {
                // Colliders are kept at a distance, while the skins below, which may reach beyond
                // them, are tested for holding the view.
                EXPECT_GT(glm::distance(body->ClosestPoint(eye.Position()), eye.Position()), 0.1f)
                    << enemy->Path();
            }
            for (const SkinnedMeshRenderer* body : enemy->GetAllInChildren<SkinnedMeshRenderer>()) {
                EXPECT_EQ(ShellsAround(*body, nearPlane), 0) << body->GetNode().Path();
            }
        }

        // A later blow, as from the second shot of a pair, is not felt by the dead.
        const Vec3 fallenAt = eye.Position();
        Player().health->TakeDame(1);
        StepSeconds(0.1f);
        // Neither a shake nor a flash may answer a blow after death, so the eye stays where it
        // fell.
        EXPECT_LT(glm::distance(eye.Position(), fallenAt), 1e-3f);
        EXPECT_FALSE(Display().GetNode().GetInChildren<HitFlash>()->IsShowing());
    }
}

TEST_F(Combat, RunningOverAFelledEnemyDoesNotHurt) {
    Play({.route = {Stage::Run(0, 8)}, .enemies = {Foe(5, "MeleeAttack: {targetTags: [Player]}", -0.5f)}});
    // Takes the whole health of 100, so the enemy is already dead when the runner reaches it at 5
    // on the way to 8.
    HealthOf(*EnemyNode()).TakeDame(100);
    EXPECT_TRUE(StepUntil([&] { return Heard(EventName::WinLevel) == 1; }));
    EXPECT_TRUE(EnemyNode()) << "the blade took it out of the way";
}

TEST_F(Enemies, FaceThePlayerFlinchAtABlowAndDieAtTheLast) {
    Play({.enemies = {Foe(3, "Health: {value: 150}, MeleeAttack: {}", 3)}}, 0);
    const Node& enemy = *EnemyNode();
    // The enemy stands at (3, 0, 3) and the runner at the origin, so facing the runner means
    // looking along (-1, 0, -1).
    EXPECT_LT(Angle(enemy.Forward(), Vec3(-1, 0, -1)), 1);
    HealthOf(enemy).TakeDame(100);
    EXPECT_EQ(AnimationOf(enemy), "Hit");
    HealthOf(enemy).TakeDame(100);
    // The second blow takes 100 from the 50 left, and the value stops at 0 instead of going to
    // -50.
    EXPECT_EQ(HealthOf(enemy).value, 0);
    EXPECT_EQ(AnimationOf(enemy), "Die");
    // A blow that is survived is announced as pain and the last one as death, so two blows give
    // one of each.
    EXPECT_EQ(Heard(EventName::EnemyPain), 1);
    EXPECT_EQ(Heard(EventName::EnemyDeath), 1);
}

TEST_F(Enemies, AFelledEnemyDiesOnceHoweverOftenItIsHit) {
    struct Case {
        std::string enemy;
        // Felled by a shuriken and then tapped at; otherwise struck by anything else.
        bool tapped;
    };
    // The second has no attack, so nothing else keeps its blows from reaching it.
    const Case cases[] = {{Stage::At(9, "enemies/yelpra", "Health: {value: 100}"), true},
                          {Foe(9, ""), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        Play({.enemies = {c.enemy}}, 0);
        const Node& enemy = *EnemyNode();
        // Each death effect that starts, counted frame by frame as the pool hands one out.
        int effects = 0;
        // The active death effects of the previous frame. A node that is active now but is not in
        // this set has just started and is counted once, however long it plays.
        std::set<const Node*> playing;
        const auto watch = [&](float seconds) {
            for (int frame = 0; frame < seconds * 60; ++frame) {
                Step();
                std::set<const Node*> now;
                for (const Node* child : Slave::Inst->GetNode().Children()) {
                    if (child->IsActive() && child->name == Slave::Inst->deathFX->Root().name)
                        now.insert(child);
                }
                effects += static_cast<int>(
                    std::ranges::count_if(now, [&](auto* n) { return !playing.contains(n); }));
                playing = std::move(now);
            }
        };
        for (int blow = 0; blow < 4; ++blow) {
            if (c.tapped) {
                TapOn(enemy);
            } else {
                HealthOf(enemy).TakeDame(100);
            }
            // Throws are limited to one a second, so 1.1 s lets the next tap throw again.
            watch(1.1f);
            ASSERT_EQ(Heard(EventName::EnemyDeath), 1) << "blow " << blow;
        }
        EXPECT_EQ(HealthOf(enemy).value, 0);
        // The first blow takes the full 100, so there is none that the enemy survives in pain.
        EXPECT_EQ(Heard(EventName::EnemyPain), 0);
        EXPECT_EQ(effects, 1);
        EXPECT_EQ(AnimationOf(enemy), "Die");
    }
}

// The blow lands at the reach, before the runner's eye comes up against the enemy, and it is the enemy's only
// one: the touch that follows does not hurt again.
TEST_F(Enemies, AStrikeLeadsTheRunnerAndLandsAtItsReach) {
    Play({.enemies = {Foe(8,
                          "MeleeAttack: {targetTags: [Player], halfSize: 1, timeToAttack: 0.5, "
                          "isSlowOnAttack: true}")}});
    // Enough to live through one blow of 100 and to show a second one, which would bring the value
    // to 0.
    Player().health->SetValue(150);
    Player().slashBehaviour->SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return AnimationOf(*EnemyNode()) == "MeleeAttack"; }));
    // The strike must start half a second of running before the reach of 1.25, so that the blow
    // falls when the runner gets there.
    EXPECT_NEAR(Gap(*EnemyNode()), 1.25f + 0.5f * kRunSpeed, 0.15f);
    StepSeconds(0.3f);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.05f);
    EXPECT_EQ(Player().health->value, 150);
    ASSERT_TRUE(StepUntil([] { return Player().health->value < 150; }));
    // A frame's run at most inside the reach.
    EXPECT_NEAR(Gap(*EnemyNode()), 1.25f, 0.1f);
    EXPECT_EQ(Player().health->value, 50);
    StepSeconds(3);
    const Vec3 behind = EnemyNode()->Position() - Player().GetNode().Position();
    EXPECT_LT(glm::dot(behind, Player().GetNode().Forward()), 0) << "the runner went on through it";
    // Passing through the enemy's body must not count as another blow.
    EXPECT_EQ(Player().health->value, 50);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Enemies, AWalkerComesOnlyInPlayAndStandsWhileStunned) {
    Load({.enemies = {
              Foe(8, "Enemy: {type: Grumlet_4}, Health: {value: 300}, EnemyMoveAttack: {range: 9, speed: 2}"),
              Foe(10, "EnemyMoveAttack: {range: 9, speed: 2}")}});
    // Set between loading and starting, so the runner stands still and the gaps change through the
    // walkers alone.
    Route().splinePathMove->speed = 0;
    StartPlay();
    const Node& walker = *EnemyNode();
    StepSeconds(1);
    // One second at speed 2 brings the walker from 8 to 6.
    EXPECT_NEAR(Gap(walker), 6, 0.1f);
    EXPECT_EQ(AnimationOf(walker), "Run");
    for (int blow = 0; blow < 2; ++blow) {
        HealthOf(walker).TakeDame(100);
        StepSeconds(0.4f);
    }
    // The two blows cover 0.8 s, in which the walker gains no ground: the second renews the stun
    // of the first.
    EXPECT_NEAR(Gap(walker), 6, 0.1f);
    StepSeconds(0.6f);
    // One unit at speed 2 is half a second of walking within the 1.4 s since the first blow, so
    // the stun ends about 0.5 s after the second.
    EXPECT_NEAR(Gap(walker), 5, 0.15f);
    EXPECT_NEAR(Gap(*EnemyNode(1)), 10, 1e-3f) << "out of range";
}

TEST_F(Enemies, AShooterKeepsToItsRangeItsCoolDownAndItsLimit) {
    Play({.enemies = {Foe(12,
                          "RangeAttack: {range: 11, coolDown: 2, limitAttackTime: 3, gunBarrel: ./Muzzle, "
                          "bulletTarget: ./High, bulletPrefab: prefabs/bullets/pellet}")}},
         0);
    StepSeconds(2);
    EXPECT_EQ(ShotCount(), 0u);
    // From 12 to 10, which is inside the range of 11.
    EnemyNode()->Translate(-2.0f * kForward);
    // High lies 1.05 above Muzzle and 0.5 to its side, which gives a direction with y of about
    // 0.9; a shot at the runner would be much flatter.
    EXPECT_GT(AwaitShot()->movementDirection.y, 0.5f) << "at its own target";
    // Each round lasts one cool-down of 2 s and counts just before the next shot is due. The
    // repeated 3 is the limit at work. The count relies on earlier shots still being in flight.
    for (const size_t shots : {1, 2, 3, 3}) {
        StepSeconds(1.9f);
        EXPECT_EQ(ShotCount(), shots);
        StepSeconds(0.1f);
    }
}

TEST_F(Enemies, SeveralBarrelsFireOneLevelVolley) {
    Play({.enemies = {Foe(12,
                          "DoubleBulletAttack: {range: 20, gunBarrels: [./Muzzle, ./High], "
                          "bulletPrefab: prefabs/bullets/pellet}")}},
         0);
    AwaitShot();
    EXPECT_EQ(ShotCount(), 2u);
    // Two shots from two barrels count as one attack against the limit.
    EXPECT_EQ(EnemyNode()->Require<RangeAttack>().attackTime, 1);
    for (const Bullet* shot : MapNode().GetAllInChildren<Bullet>()) {
        // The runner stands at the origin, so the reversed position points at him. The height is
        // dropped, as the shot from the higher barrel flies level too.
        EXPECT_TRUE(Near(shot->movementDirection, Normalized(Horizontal(-shot->GetNode().Position()))));
    }
}

TEST_F(Enemies, ABlockerSlowsTheRunUntilItDies) {
    Play({.enemies = {Foe(6, "SlowAttack: {range: 4}")}});
    ASSERT_TRUE(StepUntil([] { return RunOffset() < 0; }));
    StepSeconds(0.2f);
    // Ending the attack keeps the slow at its present value; the enemy's death is what sets it
    // back to 0.
    EnemyNode()->Require<Enemy>().StopAttack();
    EXPECT_NEAR(RunOffset(), -0.8f * kRunSpeed, 0.11f * kRunSpeed);
    HealthOf(*EnemyNode()).TakeDame(100);
    EXPECT_EQ(RunOffset(), 0);
}

TEST_F(Enemies, ACowardFleesItsFirstBlowOnlyAndLetsTheRunnerGo) {
    Play({.enemies = {Foe(6,
                          "Health: {value: 300}, SlowAttack: {range: 7}, "
                          "RunAway: {speed: 10, collider: ./Rig/Body, containerPath: /Props/Escape}")},
          .props = {"{name: Escape, components: {SplinePath: {points: [[0, 0, 6], [0, 0, 26]]}}}"}});
    const Node& coward = *EnemyNode();
    const Collider& body = *coward.GetInChildren<Collider>();
    HealthOf(coward).TakeDame(100);
    EXPECT_EQ(AnimationOf(coward), "Jump");
    // The body is switched off for the flight and comes back on at its end, as the last check
    // shows.
    EXPECT_FALSE(body.IsEnabled());
    StepSeconds(0.9f);
    EXPECT_LT(RunOffset(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(RunOffset(), 0);
    // The path runs from 6 to 26 at speed 10. Being at 16 two seconds after the blow means that
    // the flight itself began about one second after it.
    EXPECT_NEAR(coward.Position().z, 16, 0.4f);
    EXPECT_TRUE(Near(coward.Forward(), kForward, 0.01f));

    StepSeconds(1.1f);
    EXPECT_NEAR(coward.Position().z, 26, 0.4f);
    // Leaves 100 of the 300, so the enemy is alive and could flee again, but it just flinches.
    HealthOf(coward).TakeDame(100);
    EXPECT_EQ(AnimationOf(coward), "Hit");
    EXPECT_TRUE(body.IsEnabled());
}

TEST_F(Enemies, ARepeatingSlowRestsDuringTheFlightAndHoldsAgainAfterIt) {
    // The whole flight lies within the slow's range.
    Play({.enemies = {Foe(6,
                          "Health: {value: 300}, SlowAttack: {range: 30, coolDown: 0.2}, "
                          "RunAway: {speed: 10, collider: ./Rig/Body, containerPath: /Props/Escape}")},
          .props = {"{name: Escape, components: {SplinePath: {points: [[0, 0, 6], [0, 0, 26]]}}}"}});
    const Node& coward = *EnemyNode();
    HealthOf(coward).TakeDame(100);
    ASSERT_TRUE(StepUntil([&] { return AnimationOf(coward) == "Run"; }));
    // The flight takes 20 / 10 = 2 s, so 1.8 s stays within it. With a cool-down of 0.2 s a slow
    // that did not rest would show here.
    EXPECT_FALSE(StepUntil([] { return RunOffset() != 0; }, 1.8f));
    EXPECT_TRUE(StepUntil([] { return RunOffset() < 0; }, 1));

    // Takes the last 200. The half second that follows is longer than two cool-downs, so a slow
    // that outlived its enemy would have come back.
    HealthOf(coward).TakeDame(200);
    StepSeconds(0.5f);
    EXPECT_EQ(RunOffset(), 0);
}

TEST_F(Enemies, AShooterKilledJustBeforeItsShotFiresNothing) {
    const Stage stage{.enemies = {Shooter(9, "pellet")}};
    Play(stage, 0);
    // The first play counts the frames up to the shot and the second repeats the same stage, so
    // this depends on both taking the same course.
    int framesToShot = 0;
    ASSERT_TRUE(StepUntil([&] { return ++framesToShot, ShotCount() > 0; }));

    Play(stage, 0);
    // Stops while the attack is already under way, with the shot a few frames off.
    Step(framesToShot - 3);
    HealthOf(*EnemyNode()).TakeDame(100);
    EXPECT_FALSE(StepUntil([] { return ShotCount() > 0; }, 1));
}

TEST_F(Enemies, ACowardKilledByItsFirstBlowStaysDown) {
    Play({.enemies = {Foe(
              6, "SlowAttack: {}, RunAway: {speed: 10, collider: ./Rig/Body, containerPath: ./Muzzle}")}},
         0);
    // The blow that would start the flight also kills, and death must win over the jump.
    HealthOf(*EnemyNode()).TakeDame(100);
    StepSeconds(2);
    EXPECT_EQ(AnimationOf(*EnemyNode()), "Die");
}

using Shots = Combat;

TEST_F(Shots, EveryKindSlowsItselfAndTheRunWhenNearAndThenHurts) {
    for (const char* kind : {"pellet", "orb", "shell", "yarn", "wisp"}) {
        SCOPED_TRACE(kind);
        Play({.enemies = {Shooter(9, kind)}}, 0.5f);
        // High enough to outlive a hit from each kind, so the damage can be read from what is
        // left.
        Player().health->SetValue(1000);
        const Ref<Bullet> shot = AwaitShot();
        // Read now, because the shot is gone by the time the damage is checked.
        const float damage = shot->damage;
        ASSERT_TRUE(StepUntil([] { return RunOffset() < 0; }));
        EXPECT_NEAR(Gap(shot->GetNode()), 0.6f + shot->rangeSlow, 0.2f);
        // The runner loses the same share of his speed as the shot does: 0.5 is the run speed
        // given to Play.
        EXPECT_FLOAT_EQ(RunOffset(), -shot->slowRatio * 0.5f);
        EXPECT_FLOAT_EQ(shot->speed, (1 - shot->slowRatio) * shot->oriSpeed);
        ASSERT_TRUE(StepUntil([&] { return !shot; }));
        // Keeps the exact check below from passing on a shot that does no damage.
        EXPECT_LT(Player().health->value, 1000);
        EXPECT_EQ(Player().health->value, 1000 - damage);
        EXPECT_EQ(RunOffset(), 0);
    }
}

TEST_F(Shots, ASlashCutsOneAndFreesTheRun) {
    for (const char* kind : {"pellet", "shell", "wisp"}) {
        SCOPED_TRACE(kind);
        // Almost standing, but not at 0: a slow is a share of the run speed, and with no speed
        // there would be no offset to free.
        Play({.enemies = {Shooter(9, kind)}}, 0.01f);
        const Ref<Bullet> shot = AwaitShot();
        HoldInReach(shot);
        Slash(shot->GetNode(), {1, 0});
        EXPECT_FALSE(shot);
        // The count starts anew with each Play, so 1 holds for every kind.
        EXPECT_EQ(Heard(EventName::MetalBreak), 1);
        EXPECT_EQ(RunOffset(), 0);
        // Time for the halves to reach the runner, who must not be killed by them.
        StepSeconds(2);
        EXPECT_EQ(State(), GameState::Playing);
    }
}

TEST_F(Shots, AReversedShotCutsDownItsShooter) {
    Play({.enemies = {Shooter(6, "yarn")}}, 0);
    const Ref<Node> shooter = EnemyNode();
    const Ref<ReverseBullet> shot = AwaitShot<ReverseBullet>();
    const float speed = shot->oriSpeed;
    HoldInReach(shot);
    Slash(shot->GetNode(), {1, 0});
    EXPECT_EQ(Heard(EventName::MetalBlock), 1);
    ASSERT_TRUE(StepUntil([&] { return !shooter; }, 3));
    // The shooter itself is cut in two, whereas the stronger one below survives.
    EXPECT_EQ(Pieces().size(), 2u);

    Play({.enemies = {Shooter(6, "yarn")}}, 0);
    HealthOf(*EnemyNode()).SetValue(1000);
    const Ref<ReverseBullet> second = AwaitShot<ReverseBullet>();
    StepSeconds(0.3f);
    // Each call doubles the speed, which makes 4 times after two, and the shot still ends at its
    // shooter rather than turning back.
    second->Reverse();
    second->Reverse();
    EXPECT_EQ(second->speed, 4 * speed);
    ASSERT_TRUE(StepUntil([&] { return !second; }, 3));
    Step(2);
    EXPECT_LT(HealthOf(*EnemyNode()).value, 1000);
    EXPECT_TRUE(Pieces().empty()) << "it only wounds";
}

TEST_F(Shots, ALobComesDownAheadOfWhereTheRunnerWillBe) {
    Play({.enemies = {Shooter(25, "shell")}}, 2);
    const Ref<ParabolBullet> shot = AwaitShot<ParabolBullet>();
    const float height = shot->GetNode().Position().y;
    // The aim is the runner's place after parabolTime at his run speed of 2, plus a lead of 3.
    // With a parabolTime of 1.5, for instance, that is 6 ahead of him.
    const float landing = Player().GetNode().Position().z + shot->parabolTime * 2 + 3;
    // The speed scales the passage through the curve, so the flight lasts parabolTime divided by
    // it.
    const float seconds = shot->parabolTime / shot->speed;
    StepSeconds(seconds / 2);
    EXPECT_GT(shot->GetNode().Position().y, height + shot->parabolHeight / 2);
    StepSeconds(seconds / 2 + 2 * kFrame);
    EXPECT_TRUE(Near(shot->GetNode().Position(), {0, height, landing}, 0.6f));
}

TEST_F(Shots, ACurvingShotKeepsToItsPathAndOneWithoutLengthStaysPut) {
    Play({.enemies = {Shooter(20, "wisp")}}, 0);
    const Ref<SplineBullet> shot = AwaitShot<SplineBullet>();
    SplinePath& path = *shot->containerPath;
    // The time for a quarter of the length at constant speed, to be compared with the point at
    // 0.25 of the path.
    StepSeconds(path.Length() / 4 / shot->speed);
    EXPECT_TRUE(Near(shot->GetNode().Position(), path.PositionAt(0.25f), 0.1f));

    Load({.enemies = {Shooter(20, "wisp")}});
    // Changed before play starts, so that the shot is fired along a path of length 0. A division
    // by that length would give a position or direction that is not finite.
    EnemyNode()->GetInChildren<SplinePath>()->SetPoints({Vec3(0), Vec3(0)});
    StartPlay();
    const Ref<SplineBullet> stuck = AwaitShot<SplineBullet>();
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(stuck->GetNode().Position(), stuck->containerPath->GetNode().Position(), 0.01f));
    EXPECT_TRUE(IsFinite(stuck->GetNode().Forward()));
}

TEST_F(Shots, WhatOneMeetsDecidesItsEnd) {
    struct Case {
        const char* tag;
        const char* body;
        float healthLeft;
        size_t pieces;
    };
    const char* body = "RigidBody: {isKinematic: true}";
    // From 1000, a body hit takes 10 and a head hit 30, while a wall takes nothing and the shot
    // breaks in two.
    for (const Case& c : {Case{"Body", body, 990, 0},
                          {"Head", body, 970, 0},
                          {"Wall", body, 1000, 2},
                          {"Body", "", 1000, 0}}) {
        SCOPED_TRACE(c.tag);
        Load({.props = {std::string("{position: [0, 0, 5], tag: ") + c.tag +
                        ", components: {BoxCollider: {}, Health: {value: 1000}, " + c.body + "}}"}});
        // Spawned directly, one unit before the box, with tags and damage set by hand, so the
        // outcome does not depend on a shooter or on the template's values.
        const Ref shot =
            &Bullet::Spawn(*World::Current().GetContent().Load<Prefab>("prefabs/bullets/pellet"), {0, 0, 4});
        shot->targetTag = {"Body"};
        shot->targetHeadTag = {"Head"};
        shot->breakTag = {"Wall"};
        shot->damage = 10;
        shot->headshotDamage = 30;
        shot->SetMove(kForward, 0);
        ASSERT_TRUE(StepUntil([&] { return !shot; }, 2));
        EXPECT_EQ(HealthOf(*PropNode()).value, c.healthLeft);
        EXPECT_EQ(Pieces().size(), c.pieces);
    }
}

using Props = Combat;

TEST_F(Props, OnlyATapOnATargetThrowsAndOnlyOnceASecond) {
    Play({.props = {"{position: [-1, 0.7, 9], components: {BoxCollider: {}}}",
                    "{position: [1, 0.7, 9], tag: Active, components: {BoxCollider: {}}}"}},
         0);
    TapOn(*PropNode(0));
    EXPECT_EQ(Heard(EventName::HitClick), 1);
    EXPECT_EQ(ShotCount(), 0u);
    // The taps come at 0, 0.5 and 1 s. The second falls within the second after the first throw
    // and is ignored, so the totals are 1, 1 and 2.
    for (const int thrown : {1, 1, 2}) {
        TapOn(*PropNode(1));
        EXPECT_EQ(Heard(EventName::MainThrowShuriken), thrown);
        StepSeconds(0.5f);
    }
    Player().health->TakeDame(1000);
    TapOn(*PropNode(1));
    // One tap on the plain box and three on the target make 4; the tap after death adds none.
    EXPECT_EQ(Heard(EventName::HitClick), 4) << "the dead do not tap";
}

TEST_F(Props, ATappedBombThrowsTheWeakAndHurtsAllInRange) {
    Play({.enemies = {Foe(8, "Health: {value: 300}, MeleeAttack: {}", 1.2f),
                      Foe(8, "Health: {value: 400}", -1.2f), Foe(14, "")},
          .props = {Stage::At(8, "props/bomb", "Explosion: {damage: 300, range: 3}")}},
         0);
    const Ref<Node> bomb = PropNode(), weak = EnemyNode(0), strong = EnemyNode(1), far = EnemyNode(2);
    TapOn(*bomb);
    ASSERT_TRUE(StepUntil([&] { return !bomb; }, 3));
    EXPECT_EQ(ShotCount(), 0u);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Both lose 200. The one left with 100 is weak enough to be thrown, the one left with 200
    // stays on its feet, and the third, 6 away, is beyond the range of 3.
    EXPECT_EQ(HealthOf(*weak).value, 100);
    EXPECT_EQ(HealthOf(*strong).value, 200);
    EXPECT_EQ(HealthOf(*far).value, 100);

    StepSeconds(0.5f);
    // It started at 1.2, so it has been pushed outwards, away from the bomb.
    EXPECT_GT(weak->Position().x, 1.5f);
    EXPECT_GT(weak->Position().y, 0);
    EXPECT_FALSE(IsThrown(*strong));
    StepSeconds(2.5f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Props, TheBombTutorialSlowsTimeUntilTheTapAndComesOnceInALife) {
    const Stage stage{.props = {Stage::At(9, "props/bomb", "TapTutorial: {distance: 6}")}};
    Play(stage);
    const Ref<Node> bomb = PropNode();
    ASSERT_TRUE(StepUntil([] { return Display().hitTargetFX->GetNode().IsActive(); }));
    // The slow motion has no end of its own: a full second later it still holds, and it is the tap
    // that lifts it.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.15f);
    Tap(ScreenPointOf(bomb->Position()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(StepUntil([&] { return !bomb; }, 1)) << "the tap on the prompt is also the throw";

    // The player's data outlives the restart, so the tutorial counts as seen and the same stage
    // now runs at full speed.
    Restart();
    Play(stage);
    EXPECT_FALSE(StepUntil([] { return Time::Scale() < 1; }, 3));
}

TEST_F(Props, ThePromptGoesWithABombThatWentOffWithoutIt) {
    Play({.props = {Stage::At(7, "props/bomb", "TapTutorial: {distance: 6}")}});
    const Ref<Node> bomb = PropNode();
    ASSERT_TRUE(StepUntil([] { return Display().hitTargetFX->GetNode().IsActive(); }));
    // Throws without a tap, so the bomb goes off while the prompt is still waiting.
    Player().ThrowBehaviour->Throw(
        Normalized(CenterOf(*bomb) - Player().ThrowBehaviour->GetNode().Position()));
    ASSERT_TRUE(StepUntil([&] { return !bomb; }));
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Display().hitTargetFX->GetNode().IsActive());
}

TEST_F(Props, TheBlastOfTheTutorialsBombSlowsTimeWhetherTheTapSetItOffOrNot) {
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "tapped" : "hit by a throw past the prompt");
        Restart();
        // Each round needs the prompt, and the first one marks it as seen; without this the second
        // would wait for it in vain.
        UserData::Instance().showTNTTut = false;
        Play({.enemies = {Foe(8, "", 1)},
              .props = {Stage::At(7, "props/bomb", "TapTutorial: {distance: 6}")}});
        const Ref<Node> bomb = PropNode();
        ASSERT_TRUE(StepUntil([] { return Display().hitTargetFX->GetNode().IsActive(); }));
        if (tapped) {
            Tap(ScreenPointOf(bomb->Position()));
        } else {
            Player().ThrowBehaviour->Throw(
                Normalized(CenterOf(*bomb) - Player().ThrowBehaviour->GetNode().Position()));
        }
        ASSERT_TRUE(StepUntil([&] { return !bomb; }));
        Step();
        EXPECT_EQ(Time::Scale(), 0.5f);
        // At half speed the slow motion lasts 1 s, so it still holds after 0.8 s and is over after
        // 1.2 s.
        StepSeconds(0.8f);
        EXPECT_EQ(Time::Scale(), 0.5f) << "half a second of game time takes a whole second";
        StepSeconds(0.4f);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Props, TheSlashTutorialFollowsItsTargetAndAddsTheHintASecondLater) {
    Play({.props = {Stage::At(12, "props/crate", "TutorialTrigger: {distance: 10}", 1)}});
    const TutorialOverlay& overlay = *Display().tutorialOverlay;
    ASSERT_TRUE(StepUntil([&] { return overlay.Target() == PropNode(); }));
    EXPECT_NEAR(Gap(*PropNode()), 10, 0.15f);
    // The hint is due after one second, so it is checked at 0.9 s and at 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(overlay.slashTutorial->IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(overlay.slashTutorial->IsActiveInHierarchy());
    // The runner has moved on since the start, so a distance under 10 pixels means that the
    // overlay is kept on its target.
    EXPECT_LT(glm::distance(Vec2(overlay.GetNode().Position()), ScreenPointOf(PropNode()->Position())), 10);
}

TEST_F(Props, AGiftIsHeldForTheLevelAndTheDoorCelebratesTheWin) {
    const auto held = [] { return Player().usingSword->GetNode().name; };
    UserData& user = UserData::Instance();
    Play({.route = {Stage::Run(0, 6)},
          .props = {Stage::At(8, "props/door"), Stage::At(3, "props/gift", "SwordGift: {swordID: 4}")}});
    const Ref<Node> gift = PropNode(1);
    ASSERT_TRUE(StepUntil([&] { return !gift; }));
    EXPECT_EQ(held(), user.GetBladeConfig(4)->name);
    // The gift replaces the sword in the holder instead of being added to it.
    EXPECT_EQ(Player().swordHolder->GetAllInChildren<Sword>().size(), 1u);
    // The gift is noted as the temporary blade, while the chosen one stays 0; that is why the next
    // level starts with blade 0 again.
    EXPECT_EQ(std::pair(user.tempBladeId, user.bladeUsingId), std::pair(4, 0));

    const ParticleEffect& confetti = *PropNode(0)->Require<Door>().confetties.at(0);
    EXPECT_FALSE(confetti.IsPlaying());
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Ending; }));
    EXPECT_TRUE(confetti.IsPlaying());
    Load({});
    EXPECT_EQ(held(), user.GetBladeConfig(0)->name);
}

// Adds fists to the fixture. They must be switched on after each Play, since a new level begins
// with the blade.
class Hands : public Combat {
protected:
    static HandAttack& Fists() { return *Player().handAttack; }

    void PlayWithHands(const Stage& stage, float runSpeed = 0) {
        Play(stage, runSpeed);
        Player().ActiveHand();
        Step();
    }

    // Taps and waits until the next punch is allowed, so the caller can check the effect of a
    // finished one.
    void Punch(const Node& target) {
        TapOn(target);
        EXPECT_FALSE(Fists().canAttack);
        EXPECT_TRUE(StepUntil([] { return Fists().canAttack; }, 2));
    }
};

TEST_F(Hands, PunchByTurnsAndSendAnEnemyFlyingOnceItIsWeak) {
    PlayWithHands({.enemies = {Foe(2, "Health: {value: 2100}, MeleeAttack: {}")}});
    const Ref<Node> enemy = EnemyNode();
    TapOn(*enemy);
    EXPECT_EQ(StateOf(*Fists().handRAnimator), "Attack");
    // Taps while the right hand is still striking. Had both taps counted, 2100 would have dropped
    // to 100 instead of 1100.
    Punch(*enemy);
    EXPECT_EQ(HealthOf(*enemy).value, 1100) << "a tap during a punch is ignored";
    EXPECT_FALSE(IsThrown(*enemy));

    TapOn(*enemy);
    EXPECT_EQ(StateOf(*Fists().handLAnimator), "Attack");
    StepSeconds(0.8f);
    // The second punch takes another 1000. What is left is low enough for the enemy to be thrown,
    // unlike the 1100 before.
    EXPECT_EQ(HealthOf(*enemy).value, 100);
    EXPECT_GT(enemy->Position().z, 3);
    StepSeconds(2);
    EXPECT_FALSE(enemy);
}

TEST_F(Hands, APunchedShotIsHarmlessAndFreesTheRun) {
    for (const char* kind : {"pellet", "orb", "yarn", "wisp"}) {
        SCOPED_TRACE(kind);
        // As with the slash, a tiny run speed gives the shot an offset that the punch can free.
        PlayWithHands({.enemies = {Shooter(9, kind)}}, 0.01f);
        const Ref<Bullet> shot = AwaitShot();
        HoldInReach(shot);
        Punch(shot->GetNode());
        EXPECT_EQ(RunOffset(), 0);
        StepSeconds(3);
        EXPECT_EQ(State(), GameState::Playing);
    }
}

TEST_F(Hands, LeaveUnlistedThingsAloneAndLastOneLevel) {
    const Stage stage{.props = {Stage::At(2, "props/crate"), Stage::At(9, "props/bomb", "", 2)}};
    PlayWithHands(stage);
    // Takes the crate off the list: the punch still goes through and is heard, but it moves
    // nothing.
    Fists().targetTags = {"Enemy"};
    Punch(*PropNode(0));
    EXPECT_GT(Heard(EventName::HandTrigger), 0);
    EXPECT_FALSE(IsThrown(*PropNode(0)));
    Fists().targetTags = {PropNode(0)->tag};
    Punch(*PropNode(0));
    EXPECT_GT(PropNode(0)->Position().z, 2.2f);
    Punch(*PropNode(1));
    // With the fists on, tapping the bomb does not throw at it; the same tap after a new Play
    // does.
    EXPECT_EQ(Heard(EventName::MainThrowShuriken), 0);

    Play(stage, 0);
    TapOn(*PropNode(1));
    StepSeconds(0.5f);
    EXPECT_EQ(Heard(EventName::MainThrowShuriken), 1);
    EXPECT_EQ(Heard(EventName::HandAttack), 0);
}

}  // namespace
}  // namespace Game
