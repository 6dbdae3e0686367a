/*
 * Checks a slasher by calling its slash and its touch handler directly, without waiting for
 * physics to bring the hitbox and a target together. A slash sets the direction, a touch then
 * wounds, cuts or rings off the target, and a step of the world follows before the results are
 * read. Pieces are looked up in the play zone's mesh pool, and sounds and hits are judged by the
 * events that were heard. The last tests do the same to bullets in a loaded level.
 */
#include "game/blade/SlashBehaviour.h"

#include "BareStage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/GameWorld.h"
#include "game/bullet/DirectionBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/character/Health.h"
#include "game/flow/EventCenter.h"
#include "outline/Register.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::Near;

class Ear : public Component {
public:
    void Hear(EventName name, const Payload&) { heard.push_back(name); }
    std::vector<EventName> heard;
};

class TimedSlash : public BareStage {
protected:
    TimedSlash() {
        using enum EventName;
        // Only these four reach the ear, so the tests can compare the whole list, order included.
        for (const EventName name : {SlashImpact, MetalBreak, MetalBlock, EnemyPain}) {
            EventCenter::RegisterEvent<&Ear::Hear>(name, ear);
        }
    }

    // A unit cube four units ahead. `components` are further ones on it.
    MeshTarget& Crate(const std::string& components = "") {
        // The text goes in as further entries of the components map, such as "Health: {value:
        // 150}". When it is empty a comma is left at the end, which YAML allows in a flow map.
        return Build(
                   R"({position: [0, 0, 4], children: {Arrow: {}}, components: {BoxCollider: {isTrigger: true},
                         MeshRenderer: {mesh: meshes/cube}, MeshTarget: {}, )" +
                   components + "}}")
            .Require<MeshTarget>();
    }

    // Uses the direction of the latest Slash, so that call has to come first. The step afterwards
    // lets a cut that is pending take place.
    void Touch(const MeshTarget& target) {
        slasher.OnTriggerTarget(target.GetNode().Require<Collider>());
        Step();
    }

    static std::vector<MeshTarget*> Pieces() {
        return PlayZone::Inst->meshPool->GetAllInChildren<MeshTarget>();
    }

    // Declared as a member so that it exists before the constructor's body registers it for the
    // events.
    Ear& ear = Node::Create("Ear").Add<Ear>();
    SlashBehaviour& slasher = Build(R"(
components: {SlashBehaviour: {hitboxTrigger: ./Hitbox}}
children: {Hitbox: {active: false}}
)")
                                  .Require<SlashBehaviour>();
};

TEST_F(TimedSlash, TurnsAlongTheSlashAndOpensItsHitboxForOnePhysicsStep) {
    using enum ActionCode;
    // Empty has no direction of its own and turns the slasher as R_to_L does.
    const std::pair<ActionCode, Vec3> slashes[] = {
        {T_to_B, {0, -1, 0}}, {B_to_T, {0, 1, 0}},    {TL_to_BR, {1, -1, 0}},
        {L_to_R, {1, 0, 0}},  {BL_to_TR, {1, 1, 0}},  {TR_to_BL, {-1, -1, 0}},
        {R_to_L, {-1, 0, 0}}, {BR_to_TL, {-1, 1, 0}}, {Empty, {-1, 0, 0}},
    };
    for (const auto& [code, way] : slashes) {
        slasher.Slash(ActionInfo{code});
        EXPECT_TRUE(Near(-slasher.GetNode().Right(), Normalized(way)));
        // Far shorter than a physics step, so the hitbox must still be open. The 0.02 seconds that
        // follow must shut it.
        world.Step(0.0001f);
        EXPECT_TRUE(slasher.hitboxTrigger->IsActive());
        world.Step(0.02f);
        EXPECT_FALSE(slasher.hitboxTrigger->IsActive());
    }
}

TEST_F(TimedSlash, WoundsUntilDeadThenCutsAlongTheSlashAndShrinksThePieces) {
    // 150 health outlasts one touch but not two: the first is heard as an impact and then pain,
    // and leaves no pieces.
    MeshTarget& crate = Crate("Health: {value: 150}");
    crate.cutting = true;
    slasher.Slash(ActionInfo{ActionCode::T_to_B});
    Touch(crate);
    EXPECT_THAT(ear.heard, ElementsAre(EventName::SlashImpact, EventName::EnemyPain));
    EXPECT_TRUE(Pieces().empty());

    Touch(crate);
    const std::vector<MeshTarget*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    // A vertical cut halves the unit cube at x = 0, which puts the middle of the left half at
    // -0.25. The expected -0.27 is 0.02 further out, so the halves stand a little apart.
    EXPECT_TRUE(Near(pieces[0]->GameobjectRoot->Position(), {-0.27f, 0, 4}));
    EXPECT_TRUE(
        Near(pieces[0]->GameobjectRoot->Require<RigidBody>().velocity, {-0.05f, 0.375f, 0.748f}, 0.002f));

    StepSeconds(0.9f);
    EXPECT_EQ(pieces[0]->cutLevel, 1);
    // Between 0.9 and 1.3 seconds after the cut the piece shrinks to nothing, and its level jumps
    // from 1 to 5.
    StepSeconds(0.4f);
    EXPECT_EQ(pieces[0]->cutLevel, 5);
    EXPECT_EQ(pieces[0]->GameobjectRoot->LocalScale(), Vec3(0));
}

TEST_F(TimedSlash, FlingsTheLastPiecesAndCutsThemNoFurther) {
    MeshTarget& crate = Crate();
    crate.cutLevel = 2;
    // Given an angle and a target, Slash cuts with no touch, so none of the four events is heard.
    slasher.Slash(0, crate);
    Step();
    EXPECT_TRUE(ear.heard.empty());
    MeshTarget& piece = *Pieces().at(0);
    // About one up to two forward, the same slope as for the pieces of a fresh crate, but more
    // than six times as fast.
    EXPECT_TRUE(Near(piece.GameobjectRoot->Require<RigidBody>().velocity, {0, 2.5f, 4.99f}, 0.01f));
    // A target at level 2 can still be cut, but its pieces refuse: no cut is even left pending.
    slasher.Slash(90, piece);
    EXPECT_FALSE(piece.HasPendingCut());
}

TEST_F(TimedSlash, ChestRingsOffAllButItsOwnDirection) {
    MeshTarget& chest = Crate("Chest: {actionCode: L_to_R, arrow: ./Arrow}");
    slasher.Slash(ActionInfo{ActionCode::R_to_L});
    Touch(chest);
    EXPECT_TRUE(Pieces().empty());
    slasher.Slash(ActionInfo{ActionCode::L_to_R});
    Touch(chest);
    EXPECT_EQ(Pieces().size(), 2u);
    // The refused touch gives a block and no impact, and the accepted one an impact and no block.
    EXPECT_THAT(ear.heard, ElementsAre(EventName::MetalBlock, EventName::SlashImpact));
}

TEST_F(TimedSlash, OutlinedEnemySlowsTimeAndLeavesLimpPiecesWithBareFaces) {
    // Has to come before Build, as the enemy's description names the SkinnedMeshOutline component.
    KelvoOutline::RegisterOutline(world.GetRegistry());
    Node& enemy = Build(R"(
base: models/enemies/plushor
with: [prefabs/enemies/parts/enemy, prefabs/enemies/parts/biped_ragdoll]
position: [0, 0, 4]
components:
  Enemy: {type: Plushor}
  Animator: {model: models/enemies/plushor}
  SkinnedMeshOutline: {skinnedMeshRenderer: ./Rig/Body}
children: {Rig/Body: {components: {MeshTarget: {OverrideFaceMaterial: materials/CutFace}}}}
)");
    Step();
    MeshTarget& target = *enemy.GetInChildren<MeshTarget>();
    const auto face = target.OverrideFaceMaterial;
    ASSERT_EQ(target.Renderer()->materials.size(), 3u);

    slasher.Slash(90, target);
    Step(2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    ASSERT_EQ(Pieces().size(), 2u);
    for (const MeshTarget* piece : Pieces()) {
        EXPECT_TRUE(piece->IsSkinned());
        EXPECT_FALSE(piece->GameobjectRoot->Get<Health>());
        // Three materials before the cut become exactly two: one that is not checked, and the
        // enemy's own face material for the cut.
        EXPECT_THAT(piece->Renderer()->materials, ElementsAre(testing::_, face));
    }
}

// In the real scene, beside the game's own slasher.
class TimedSlashAtShots : public GameWorld {
protected:
    TimedSlashAtShots() {
        Load({});
        // This slasher is made in code and not from a description, so it has to be given the
        // hitbox that Slash opens and shuts.
        slasher->hitboxTrigger = &slasher->GetNode().AddChild("Hitbox");
    }

    // Spawns the named bullet ten units ahead and half a unit up, facing back towards the origin.
    // The cast to a reference throws if the prefab holds another kind of bullet.
    template <class Kind>
    static Kind& Incoming(const std::string& name) {
        const auto original = World::Current().GetContent().Load<Prefab>("prefabs/bullets/" + name);
        Bullet& shot = Bullet::Spawn(*original, {0, 0.5f, 10});
        shot.SetMove(-kForward, 0);
        return dynamic_cast<Kind&>(shot);
    }

    void Strike(const Bullet& shot, ActionCode code) {
        slasher->Slash(ActionInfo{code});
        slasher->OnTriggerTarget(*shot.GetNode().GetInChildren<Collider>());
        Step();
    }

    Ref<SlashBehaviour> slasher = &Node::Create("Timed").Add<SlashBehaviour>();
};

TEST_F(TimedSlashAtShots, ALockedShotIsCutOnlyAlongItsArrow) {
    // Held by a Ref, which turns false once the cut has destroyed the bullet.
    const Ref<DirectionBullet> shot = &Incoming<DirectionBullet>("orb");
    shot->direction = ActionCode::TL_to_BR;
    // The same line as the arrow but the opposite way, which must be blocked too.
    Strike(*shot, ActionCode::BR_to_TL);
    EXPECT_EQ(Heard(EventName::MetalBlock), 1);
    EXPECT_TRUE(Pieces().empty());

    Strike(*shot, ActionCode::TL_to_BR);
    EXPECT_EQ(Heard(EventName::MetalBlock), 1);
    EXPECT_EQ(Heard(EventName::MetalBreak), 1);
    EXPECT_EQ(Pieces().size(), 2u);
    EXPECT_FALSE(shot);
}

TEST_F(TimedSlashAtShots, AReversibleShotRingsAtEveryTouchAndTurnsOnce) {
    const ReverseBullet& shot = Incoming<ReverseBullet>("yarn");
    for (const int touches : {1, 2}) {
        const float before = shot.GetNode().Position().z;
        Strike(shot, ActionCode::L_to_R);
        // Both strikes must leave the bullet further away. If the second turned it again, it would
        // come back and z would fall.
        EXPECT_GT(shot.GetNode().Position().z, before);
        EXPECT_EQ(Heard(EventName::MetalBlock), touches);
    }
    EXPECT_TRUE(Pieces().empty());
}

}  // namespace
}  // namespace Game
