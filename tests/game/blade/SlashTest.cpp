/*
 * Plays the blade's chain from finger to cut: a drag moves an aim target, the sword follows it and
 * takes its roll from the drag, the roll names one of eight strokes, and a hit replaces a mesh
 * with pieces. A typical test loads a stage through Play, brings a target to the blade, slashes
 * it, then reads the event counts, the pieces and the player's data. Slashing holds the shared
 * steps; SwordControl and BladeLook are aliases of it that only group tests by name. Targets a
 * stroke may destroy are held by Ref, which turns false once they are gone.
 */
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/EventPump.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameWorld.h"
#include "game/blade/BladeTrail.h"
#include "game/blade/DynamicSlasher.h"
#include "game/blade/LightHandler.h"
#include "game/blade/Sword.h"
#include "game/blade/SwordController.h"
#include "game/blade/SwordPhysicController.h"
#include "game/bullet/DirectionBullet.h"
#include "game/character/CharacterMovement.h"
#include "game/character/Health.h"
#include "game/character/SplinePathMove.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/HealthBar.h"
#include "game/obstacle/Chest.h"
#include "game/ui/GameLayer.h"
#include "game/ui/TutorialOverlay.h"

#include <fmt/format.h>

namespace Game {
namespace {

struct Stroke {
    ActionCode code;
    // On the screen.
    Vec2 direction;
};

// Screen y points up here, so a downward stroke is {0, -1}. The diagonals have a length of about
// 1.41, so code that needs a unit vector has to normalize them first.
const Stroke kStrokes[] = {
    {ActionCode::T_to_B, {0, -1}},    {ActionCode::B_to_T, {0, 1}},    {ActionCode::L_to_R, {1, 0}},
    {ActionCode::R_to_L, {-1, 0}},    {ActionCode::TL_to_BR, {1, -1}}, {ActionCode::BL_to_TR, {1, 1}},
    {ActionCode::TR_to_BL, {-1, -1}}, {ActionCode::BR_to_TL, {-1, 1}},
};

class Slashing : public GameWorld {
protected:
    // Looked up through Player() at each call, so no test keeps a copy of the pointer in the
    // fixture.
    static DynamicSlasher& Cutter() { return *Player().slashBehaviour; }
    static SwordController& Controller() { return *Display().swordController; }

    void SlashInReach(Node& target, const Vec2& direction = {1, 0}) {
        PutInReach(target);
        Slash(target, direction);
    }

    // Judged by its outline on the screen: pointed at the front and square at the back.
    static bool PointsAlong(const Node& arrow, const Vec2& direction) {
        // The front and the back are each the outermost 8% of the outline's length along the
        // stroke.
        constexpr float kEndShare = 0.08f;
        const MeshRenderer& renderer = *arrow.GetInChildren<MeshRenderer>();
        const Vec2 along = Normalized(direction);
        std::vector<Vec3> outline;
        Bounds whole, front, back;
        for (const Vec3& vertex : renderer.mesh->positions) {
            const Vec2 point = ScreenPointOf(renderer.GetNode().TransformPoint(vertex));
            // Turns each screen point into a pair: x is its distance along the stroke, y its
            // distance across it. With a downward stroke, along is (0, -1) and the across axis is
            // (1, 0), so the same length and width tests serve all eight directions.
            whole.Add(
                outline.emplace_back(glm::dot(point, along), glm::dot(point, Vec2(-along.y, along.x)), 0));
        }
        // Needs a second pass, because the end bands depend on the full length, known only after
        // every vertex has been added.
        for (const Vec3& point : outline) {
            if (point.x > whole.max.x - kEndShare * whole.Size().x) front.Add(point);
            if (point.x < whole.min.x + kEndShare * whole.Size().x) back.Add(point);
        }
        // Both conditions are needed: the back must be wider than a quarter of the whole outline,
        // and the front narrower than half the back. With a whole width of 40 and a back of 20,
        // the front has to stay under 10. An arrow turned round swaps the two ends and fails.
        return back.Size().y > whole.Size().y / 4 && front.Size().y < back.Size().y / 2;
    }

    // Expects the opposite stroke to ring off the target, and this one to cut it.
    void ExpectCutOnlyBy(const Ref<Node>& target, const Vec2& direction) {
        // The wrong stroke has to come first, since the right one destroys the target. The metal
        // sound proves that the blade really met it and did not simply miss.
        SlashInReach(*target, -direction);
        EXPECT_GE(Heard(EventName::MetalBlock), 1);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(target);
        SlashInReach(*target, direction);
        EXPECT_FALSE(target);
        EXPECT_GE(Pieces().size(), 2u);
    }
};

TEST_F(Slashing, AnEnemyFallsApartInSlowMotionAndItsPiecesFlyOffAndShrink) {
    Play({.enemies = {Stage::At(30, "enemies/grumlet_1",
                                "Health: {value: 100}, MeleeAttack: {enabled: false}")}},
         0);
    const Ref<Node> enemy = EnemyNode();
    SlashInReach(*enemy);
    EXPECT_FALSE(enemy);
    // One impact for the whole stroke, although the blade may stay in contact for several frames.
    EXPECT_EQ(Heard(EventName::SlashImpact), 1);
    EXPECT_EQ(LastOf(EventName::EnemyDeath).At<EnemyType>("type"), EnemyType::Grumlet_1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // An ASSERT, because the checks below are about exactly these two pieces.
    ASSERT_EQ(Pieces().size(), 2u);
    for (const Node* piece : Pieces()) EXPECT_GT(piece->GetInChildren<RigidBody>()->velocity.z, 0);

    // Long enough for slow motion to end. The count must still be two, so a piece born inside the
    // blade's path is not taken as a new target by the same stroke.
    StepSeconds(1.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Pieces().size(), 2u) << "the same stroke does not cut the pieces again";
    StepSeconds(2);
    // Spent pieces are still listed after shrinking to nothing. Their cut level lies past the
    // deepest one, which marks them as no longer cuttable; they leave the pool only with the load
    // below.
    for (const Node* piece : Pieces()) {
        EXPECT_EQ(piece->LocalScale(), Vec3(0));
        EXPECT_GT(piece->GetInChildren<MeshTarget>()->cutLevel, Slasher::kDeepestCutLevel);
    }
    Load({});
    EXPECT_EQ(PlayZone::Inst->meshPool->ChildCount(), 0);
}

TEST_F(Slashing, TheCutLiesAlongTheStroke) {
    for (const Stroke& stroke : kStrokes) {
        Play({.props = {Stage::At(30, "props/crate")}}, 0);
        SlashInReach(*PropNode(), stroke.direction);
        ASSERT_EQ(Pieces().size(), 2u);
        const MeshRenderer& piece = *Pieces()[0]->GetInChildren<MeshRenderer>();
        // The last submesh holds the cut face, so its first index leads to a vertex whose normal
        // is the face's normal. The node's rotation takes that normal into the world.
        const Vec3 faceNormal =
            piece.GetNode().Rotation() * piece.mesh->normals[piece.mesh->submeshes.back().at(0)];
        // The stroke is given on the screen, so the camera's rotation carries it into the world. A
        // face that lies along the stroke has its normal at a right angle to it, hence the 90
        // degrees, with 20 to spare for perspective and the swing.
        const Vec3 along = Player().camera->GetNode().Rotation() * Vec3(stroke.direction, 0);
        EXPECT_NEAR(Angle(faceNormal, along), 90, 20) << static_cast<int>(stroke.code);
        EXPECT_EQ(Time::Scale(), 1) << "only an enemy slows time";
    }
}

TEST_F(Slashing, EveryKindOfEnemyIsCutByTheBlowThatKillsItAndNoSooner) {
    int kinds = 0;
    for (const auto& kind : World::Current().GetContent().LoadAll<Prefab>("prefabs/enemies")) {
        // The folder may also hold prefabs without an Enemy at the root; those are not enemies to
        // fight.
        if (!kind->Root().Get<Enemy>()) continue;
        ++kinds;
        SCOPED_TRACE(kind->AssetName());
        Play({.enemies = {Stage::At(39, "enemies/" + kind->AssetName())}}, 0);
        const Ref<Node> enemy = EnemyNode();
        enemy->Require<Enemy>().StopAttack();
        // Enough health that nothing the enemy has already launched can end the run before the
        // last blow.
        Player().health->SetValue(1e6f);
        // One blow takes 100 health, and a remainder costs a whole blow: 250 gives ceil(2.5) = 3.
        // The health bar, where there is one, must show as many elements.
        const int blows = static_cast<int>(std::ceil(enemy->Require<Health>().value / 100));
        if (const auto* bar = enemy->Get<HealthBar>()) {
            EXPECT_EQ(bar->elements->ChildCount(), blows);
        }
        for (int blow = 0; blow < blows; ++blow) {
            // Checked ahead of each blow, so an enemy that falls one blow early fails here instead
            // of passing the check after the loop.
            ASSERT_TRUE(enemy);
            SlashInReach(*enemy);
        }
        EXPECT_FALSE(enemy);
        EXPECT_GE(Pieces().size(), 2u);
    }
    // Without this, an empty or renamed folder would let the test pass having tried nothing.
    EXPECT_GT(kinds, 0);
}

TEST_F(Slashing, TheBladeStillFollowsTheFingerInMidAir) {
    Play({.route = {Stage::Run(0, 1), Stage::To("jump", 20), Stage::Run(20, 30)}});
    ASSERT_TRUE(StepUntil([] { return Route().checkPointIdx == 1; }));
    // Waiting for checkpoint 1 puts the runner on the jump leg of the route. The move of 100
    // pixels to the left then has to give the code of a leftward stroke.
    const Vec2 middle = World::Current().GetScreen().Size() * 0.5f;
    Input::Current().Press(middle);
    Step();
    Input::Current().Move(middle + Vec2(-100, 0));
    Step();
    EXPECT_EQ(Cutter().GetActionCode(), ActionCode::R_to_L);
}

TEST_F(Slashing, APieceCanBeCutAgainAfterAMomentAndOnlySoOften) {
    Play({.props = {Stage::At(30, "props/crate")}}, 0);
    Ref<MeshTarget> target = PropNode()->GetInChildren<MeshTarget>();
    // Through its middle. Says whether it was replaced, and goes on to one of the new pieces.
    const auto cut = [&](const Vec3& normal) {
        // Calls the cutter directly with a plane, so neither the finger nor the blade's reach
        // plays a part. The Ref turns false when the old mesh target is replaced, and that is how
        // a successful cut is told from a refused one.
        Cutter().Slash(normal, *target, CenterOf(target->GetNode()));
        Step(2);
        if (target) return false;
        target = Pieces().back()->GetInChildren<MeshTarget>();
        return true;
    };
    // Each round cuts once, is refused at once because the new piece is too fresh, then waits 0.3
    // seconds. Three different axes keep each plane passing through solid material.
    for (const Vec3& normal : {kRight, kUp, kForward}) {
        EXPECT_TRUE(cut(normal));
        EXPECT_FALSE(cut(normal));
        StepSeconds(0.3f);
    }
    // The wait has passed by now, so this refusal can only come from the depth: three cuts in a
    // row are allowed, a fourth is not.
    EXPECT_FALSE(cut(kRight));
}

TEST_F(Slashing, AChestsArrowShowsTheOneStrokeThatOpensIt) {
    for (const Stroke& stroke : kStrokes) {
        const std::string code = std::to_string(static_cast<int>(stroke.code));
        SCOPED_TRACE(code);
        Play({.props = {Stage::At(4, "props/chest", "Chest: {actionCode: " + code + "}")}}, 0);
        // The arrow is measured before the strokes, since it belongs to the chest and goes with
        // it.
        EXPECT_TRUE(PointsAlong(*PropNode()->Require<Chest>().arrow, stroke.direction));
        ExpectCutOnlyBy(PropNode(), stroke.direction);
        // Read after both strokes, so a payment for the blocked one would show up in the sum as
        // well.
        EXPECT_EQ(UserData::Instance().coinCollect, 70 + 50);
    }
}

TEST_F(Slashing, AChestPaysOnceHoweverManySlashesReachIt) {
    Play({.props = {Stage::At(4, "props/chest", "Chest: {actionCode: T_to_B}")}}, 0);
    // The same contact the blade would report, built by hand so that it can be sent twice.
    const Payload contact(Payload::kCollider, Ref(PropNode()->GetInChildren<Collider>()));
    // In the middle of a downward stroke.
    const Vec2 middle = World::Current().GetScreen().Size() * 0.5f;
    // The chest accepts only its own stroke, so the controller needs a real downward drag behind
    // it before the events are fired.
    Input::Current().Press(middle);
    Step();
    Input::Current().Move(middle - Vec2(0, 40));
    Step();
    // Both events go out with no step between them, so the second arrives before a frame has
    // passed to clear the first away. One payment and one pair of pieces must come of it.
    EventCenter::TriggerEvent(EventName::TriggerSlash, contact);
    EventCenter::TriggerEvent(EventName::TriggerSlash, contact);
    Step(2);
    EXPECT_EQ(UserData::Instance().coinCollect, 70 + 50);
    EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(Slashing, AnOrbsArrowShowsTheOneStrokeThatCutsIt) {
    for (const Stroke& stroke : kStrokes) {
        SCOPED_TRACE(static_cast<int>(stroke.code));
        Play({.enemies = {Stage::At(6, "enemies/grumlet_5", "RangeAttack: {range: 20, limitAttackTime: 1}")}},
             0);
        ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
        DirectionBullet& orb = *MapNode().GetInChildren<DirectionBullet>();
        // Load picks the direction anew, so it is repeated until the wanted one comes up. The
        // limit of 200 keeps a direction that never comes from hanging the test; the arrow check
        // then fails instead.
        for (int draws = 0; orb.direction != stroke.code && draws < 200; ++draws) orb.Load();
        StepSeconds(0.4f);
        // Both speeds are zeroed so that the orb stays where it is put through two strokes.
        orb.speed = orb.oriSpeed = 0;
        EXPECT_TRUE(PointsAlong(*orb.arrow, stroke.direction));
        // The second stroke destroys the orb's node, so the orb reference must not be used past
        // this call.
        ExpectCutOnlyBy(&orb.GetNode(), stroke.direction);
        EXPECT_EQ(Heard(EventName::MetalBreak), 1);
    }
}

// As the hint shows it to someone who has never played: pressed afresh on the near side of the target, one
// quick straight swipe of about 280 pixels on a phone, and lifted. No wind-up, from wherever the blade rests.
TEST_F(Slashing, AStrokeAsTheHintShowsItCutsAnOrbOrAChestFromRest) {
    // Given in inches, so the swipe is as long to the hand on every screen. At 160 dpi it is 256
    // pixels, 128 on either side of the target.
    constexpr float kStrokeInches = 1.6f;
    // From the grip, as a target is when a stroke begun a reaction's time earlier meets it.
    constexpr float kMeetingDistance = 1.6f;
    SwordController& controller = Controller();
    // Range and speed decide how far a swipe carries the blade, so the test takes them from
    // tunedAim rather than from whatever the controller holds.
    controller.rangeMoveX = tunedAim.rangeMoveX;
    controller.rangeMoveY = tunedAim.rangeMoveY;
    controller.speed = tunedAim.speed;
    int strokeFrames = 0;
    const auto strokeAcross = [&](const Node& target, const Vec2& direction) {
        const Vec2 half = Normalized(direction) * (kStrokeInches / 2 * World::Current().GetScreen().dpi);
        // Taken once, before the press, so the swipe stays a straight line even if the target's
        // place on the screen shifts meanwhile.
        const Vec2 middle = ScreenPointOf(CenterOf(target));
        Input& input = Input::Current();
        input.Press(middle - half);
        Step();
        // Starts at 1 because the press already stands at the beginning of the line. With 9
        // frames, frame 3 is a third of the way along and frame 9 lands exactly on middle + half.
        for (int frame = 1; frame <= strokeFrames; ++frame) {
            input.Move(middle - half + 2.0f * half * (static_cast<float>(frame) / strokeFrames));
            Step();
        }
        // Lifted where the finger last was, so the release adds no movement of its own.
        input.Release(input.PointerPosition());
        StepSeconds(0.5f);
    };
    // StepUntil stops at the first frame within the distance. The ASSERT returns from this lambda
    // only.
    const auto meet = [&](Node& target) {
        ASSERT_TRUE(StepUntil([&] {
            return glm::distance(CenterOf(target), Controller().sword->Parent()->Position()) <
                   kMeetingDistance;
        }));
    };
    for (const glm::ivec2 window : {glm::ivec2{540, 960}, glm::ivec2{400, 700}, glm::ivec2{1280, 720}}) {
        for (const Stroke& stroke : kStrokes) {
            // A brisk swipe, and one at the pace of the hint's hand.
            strokeFrames = strokeFrames == 9 ? 24 : 9;
            SCOPED_TRACE(fmt::format("{}x{}, stroke {} in {} frames", window.x, window.y,
                                     static_cast<int>(stroke.code), strokeFrames));
            FitScreen(World::Current().GetScreen(), window);
            Play({.enemies = {Stage::At(7, "enemies/grumlet_5",
                                        "RangeAttack: {range: 20, limitAttackTime: 1}")}},
                 0);
            StepSeconds(1);
            ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
            DirectionBullet& orb = *MapNode().GetInChildren<DirectionBullet>();
            for (int draws = 0; orb.direction != stroke.code && draws < 200; ++draws) orb.Load();
            const Ref<Node> shot = &orb.GetNode();
            meet(*shot);
            orb.speed = orb.oriSpeed = 0;
            strokeAcross(*shot, stroke.direction);
            EXPECT_FALSE(shot) << "the orb";

            const std::string code = std::to_string(static_cast<int>(stroke.code));
            Play({.props = {Stage::At(5, "props/chest", "Chest: {actionCode: " + code + "}")}}, 3);
            const Ref<Node> chest = PropNode();
            meet(*chest);
            // Here the runner comes to the chest, so the route is stopped where the orb was
            // stopped above; otherwise the distance would go on shrinking during the swipe.
            Route().splinePathMove->speed = Route().moveBehaviour->speed = 0;
            strokeAcross(*chest, stroke.direction);
            EXPECT_FALSE(chest) << "the chest";
        }
    }
}

TEST_F(Slashing, APressPutsTheBladeIntoAThingWithoutStrikingItAndTheFirstMoveStrikes) {
    Play({.props = {Stage::At(30, "props/crate")}}, 0);
    StepSeconds(2);
    const Ref<Node> crate = PropNode();
    // Where a press on it puts the blade.
    crate->Translate(Controller().sword->Parent()->TransformPoint(kForward * 1.45f) - CenterOf(*crate));
    Physics::MarkTeleported(*crate);
    Step();
    Input& input = Input::Current();
    const Vec2 onIt = ScreenPointOf(CenterOf(*crate));
    input.Press(onIt);
    // Several frames with the blade resting inside the crate, so a contact reported late would
    // still be counted.
    Step(4);
    EXPECT_EQ(Heard(EventName::SlashImpact), 0) << "a press is not a stroke";
    ASSERT_TRUE(crate);
    input.Move(onIt + Vec2(30, 0));
    Step(4);
    EXPECT_GE(Heard(EventName::SlashImpact), 1) << "the stroke that starts there strikes it";
}

TEST_F(Slashing, TheSwipeHintGoesAlongTheArrowOfWhatItShowsWithItsHandUpright) {
    Play({.enemies = {Stage::At(6, "enemies/grumlet_5", "RangeAttack: {range: 20, limitAttackTime: 1}")}}, 0);
    ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
    DirectionBullet& orb = *MapNode().GetInChildren<DirectionBullet>();
    TutorialOverlay& overlay = *Display().tutorialOverlay;
    // Read before the first Show, while the hint is not turned yet, to have something to compare
    // with later.
    const Quat upright = overlay.hintHand->Rotation();
    for (const Stroke& stroke : kStrokes) {
        SCOPED_TRACE(static_cast<int>(stroke.code));
        for (int draws = 0; orb.direction != stroke.code && draws < 200; ++draws) orb.Load();
        overlay.Show(orb.GetNode(), true);
        // The hand swipes along the hint's own x axis, which points right when the hint is not turned.
        const Vec2 along = Normalized(Vec2(overlay.slashTutorial->Right()));
        // A dot product of 0.99 between unit vectors allows about 8 degrees of error.
        EXPECT_GT(glm::dot(along, Normalized(stroke.direction)), 0.99f);
        // The hint as a whole turns with the stroke, so the hand has to be turned back by as much
        // to stay upright.
        EXPECT_LT(Angle(overlay.hintHand->Rotation(), upright), 0.5f);
    }
}

TEST_F(Slashing, WhatIsStruckDownFallsApartEvenWhereThePlaneMissesItsModel) {
    Play({.props = {Stage::At(30, "props/crate")}}, 0);
    Node& crate = *PropNode();
    PutInReach(crate);
    MeshTarget& target = *crate.GetInChildren<MeshTarget>();
    // Well above it: the plane misses the model.
    Cutter().Slash(kUp, target, CenterOf(crate) + kUp * 10.0f);
    // The plane lies ten units above the crate's centre and cannot divide it, yet the struck
    // object must still be replaced by two pieces.
    Step(2);
    EXPECT_EQ(Pieces().size(), 2u);
}

TEST_F(Slashing, ADeadRunnersBladeHangsStillAndStrikesNothing) {
    Play({.props = {Stage::At(30, "props/crate")}}, 0);
    StepSeconds(2);
    const Ref<Node> crate = PropNode();
    PutInReach(*crate);
    // Takes exactly the health that is left, which is enough to kill. The aim is read afterwards,
    // so only movement after death counts.
    Player().health->TakeDame(Player().health->value);
    const Vec3 aim = Controller().target->LocalPosition();
    Slash(*crate, {1, 0});
    EXPECT_TRUE(crate);
    EXPECT_EQ(Heard(EventName::SlashImpact), 0);
    EXPECT_TRUE(Near(Controller().target->LocalPosition(), aim, 1e-3f)) << "the blade did not move";
}

using SwordControl = Slashing;

TEST_F(SwordControl, TheAimFollowsTheFingerInsideItsRectangleAndGoesBackAtALoad) {
    Play({}, 0);
    // After the tap that started the run.
    StepSeconds(1.5f);
    const Vec3 rest = Controller().target->LocalPosition();
    const Quat restingBlade = Controller().sword->LocalRotation();
    Controller().speed = 1;
    Controller().rangeMoveX = Controller().rangeMoveY = 0.6f;
    // With no dpi to go by, 400 pixels move the aim by one unit at speed 1, which the numbers
    // below rely on.
    World::Current().GetScreen().dpi = 0;

    // The first drag is far too long and stops at the corner (0.6, -0.6). The next goes 40 pixels
    // back, 40 / 400 = 0.1, so x ends at 0.5. The overshoot is not remembered, or x would still be
    // 0.6.
    Controller().InputHandle({.delta = {4000, -4000}});
    Controller().InputHandle({.delta = {-40, 0}});
    StepSeconds(1);
    const Vec3 aim{0.5f, -0.6f, rest.z};
    const Node& blade = *Controller().sword;
    EXPECT_TRUE(Near(Controller().target->LocalPosition(), aim, 1e-3f));
    EXPECT_TRUE(Near(blade.LocalPosition(), Normalized(aim) * Controller().swordOffset));
    // Near the lower right corner the blade looks at a point shifted by the corner's turn, here 5/6 of it.
    const Node& space = *Controller().target->Parent();
    // With a turn near zero the next check could not tell the shifted point from the plain aim.
    ASSERT_GT(glm::length(Controller().cornerTurn), 0.05f);
    const Vec3 turned = space.TransformPoint(aim + Vec3(Controller().cornerTurn, 0) * (0.5f / 0.6f));
    EXPECT_TRUE(Near(blade.Forward(), Normalized(turned - blade.Position()), 0.01f));
    // The last drag went left, which is a roll of -90. DeltaAngle makes 270 and -90 count as the
    // same.
    EXPECT_NEAR(DeltaAngle(blade.LocalEuler().z, -90), 0, 0.1f);

    // Elsewhere it looks at the aim target itself.
    Controller().InputHandle({.delta = {-4000, 4000}});
    StepSeconds(1);
    EXPECT_TRUE(Near(Controller().target->LocalPosition(), {-0.6f, 0.6f, rest.z}, 1e-3f));
    EXPECT_TRUE(Near(blade.Forward(), Normalized(Controller().target->Position() - blade.Position()), 0.01f));

    Load({});
    // The load turns the blade back at once, while the aim is compared only after play has started
    // and the same 1.5 seconds have passed as for the first reading.
    EXPECT_LT(Angle(blade.LocalRotation(), restingBlade), 5);
    StartPlay();
    StepSeconds(1.5f);
    EXPECT_TRUE(Near(Controller().target->LocalPosition(), rest, 1e-3f));
}

TEST_F(SwordControl, EachFastStrokeIsHeardOnceAndASlowMoveIsNot) {
    Play({}, 0);
    const auto drag = [&](float distance, int frames) {
        // Undoes the controller's own scaling by dpi and speed, so distance is in units of the
        // aim's movement. A negative distance drags left.
        const float pixels = distance * World::Current().GetScreen().dpi / Controller().speed;
        for (int frame = 0; frame < frames; ++frame, Step())
            Controller().InputHandle({.delta = {pixels / static_cast<float>(frames), 0}});
    };
    drag(-0.4f, 60);
    EXPECT_EQ(Heard(EventName::MainSlash), 0);
    // Each covers 0.08 a frame, against less than 0.007 for the slow drag above. The signs
    // alternate so that the aim swings back and forth instead of running into the edge of its
    // range.
    for (const float stroke : {0.8f, -0.8f, 0.8f}) drag(stroke, 10);
    StepSeconds(1);
    EXPECT_EQ(Heard(EventName::MainSlash), 3);
}

TEST_F(SwordControl, EachRollBelongsToOneStroke) {
    // Sectors of 45 degrees, centred on the strokes. -112.5 already belongs to the next sector,
    // while upward takes both ends of the scale: 157.5 and above, -157.5 and below. NaN fails
    // every comparison and ends up as Empty.
    const std::pair<float, ActionCode> edges[] = {
        {-180, ActionCode::B_to_T},    {-157.5f, ActionCode::B_to_T},  {-157, ActionCode::BR_to_TL},
        {-112.5f, ActionCode::R_to_L}, {-67.5f, ActionCode::TR_to_BL}, {-22.5f, ActionCode::T_to_B},
        {22.5f, ActionCode::TL_to_BR}, {67.5f, ActionCode::L_to_R},    {112.5f, ActionCode::BL_to_TR},
        {157.5f, ActionCode::B_to_T},  {NAN, ActionCode::Empty}};
    for (const auto& [roll, code] : edges) {
        Controller().swordEndAngle.z = roll;
        EXPECT_EQ(Cutter().GetActionCode(), code) << roll;
    }
    // Straight up could be written as 180 or -180; the controller gives -180. A drag of zero
    // length sets the roll to 0 and does not keep the last one.
    Controller().InputHandle({.delta = {0, 9}});
    EXPECT_FLOAT_EQ(Controller().swordEndAngle.z, -180);
    Controller().InputHandle({});
    EXPECT_EQ(Controller().swordEndAngle.z, 0);
}

TEST_F(SwordControl, TheInertialPanelStartsPlayOnADragAndCoastsToRest) {
    // Both components would drive the same sword and target, so the usual one is switched off
    // first.
    Controller().SetEnabled(false);
    auto& inertial = Controller().GetNode().Add<SwordPhysicController>([](SwordPhysicController& panel) {
        panel.sword = Controller().sword;
        panel.target = Controller().target;
    });
    StepSeconds(2.2f);
    const Vec3 rest = inertial.target->LocalPosition();
    const Vec2 screen = World::Current().GetScreen().Size();
    Input::Current().Press(screen * Vec2(0.25f, 0.5f));
    Step();
    EXPECT_EQ(State(), GameState::Pause);
    // The press alone leaves the game paused; it is the drag that starts play. It crosses half the
    // screen's width, the 0.5 in the sum below.
    Input::Current().Move(screen * Vec2(0.75f, 0.5f));
    StepSeconds(2);
    EXPECT_EQ(State(), GameState::Playing);

    // The push shrinks to 0.85 of itself each frame, before it moves the target, so the steps add
    // up to 0.85 + 0.85² + ... = 0.85 / 0.15, about 5.67. Times 0.5 that makes about 2.83 frame
    // lengths to the right.
    const Vec3 aim = rest + kRight * 0.5f * kFrame * 0.85f / (1 - 0.85f);
    EXPECT_TRUE(Near(inertial.target->LocalPosition(), aim));
    EXPECT_TRUE(Near(inertial.sword->LocalPosition(), Normalized(aim) * inertial.swordOffset));
    EXPECT_NEAR(inertial.sword->LocalEuler().z, 90, 0.1f);
    Load({});
    EXPECT_TRUE(Near(inertial.target->LocalPosition(), rest));
}

using BladeLook = Slashing;

TEST_F(BladeLook, TheTrailJoinsRecentPlacesFadesWithAgeAndExpires) {
    Node& node = Instantiate(*Player().usingSword->trail);
    BladeTrail& trail = node.Require<BladeTrail>();
    const Mesh& mesh = *node.Require<MeshRenderer>().mesh;
    trail.height = 2;
    trail.minDistance = 0.1f;
    trail.alwaysUp = true;
    trail.SetTime(2, 2, 1);
    // Passes the clock in by hand, so ages are exact, and a frame time of 0, so nothing fades
    // between the calls.
    const auto moveTo = [&](float x, float now) {
        node.SetPosition({x, 0, 0});
        trail.Iterate(now);
        trail.UpdateTrail(now, 0);
        return mesh.positions.size();
    };

    EXPECT_EQ(moveTo(0, 0), 0u);
    // A move of 0.05 is under the minimum distance and adds no section. The trail needs two
    // sections, of two vertices each, before there is anything to draw.
    EXPECT_EQ(moveTo(0.05f, 0.5f), 0u);
    ASSERT_EQ(moveTo(1, 1), 4u);
    // The newest section comes first, its base before its top. Vertices are stored in the node's
    // own space, so they go back through the node's transform to be compared with places in the
    // world.
    EXPECT_TRUE(Near(node.TransformPoint(mesh.positions[0]), {1, 0, 0}));
    EXPECT_TRUE(Near(node.TransformPoint(mesh.positions[3]), {0, 2, 0}));
    // The older section is 1 second old out of 2, hence 0.5.
    EXPECT_EQ(mesh.uvs[3], Vec2(0.5f, 1));
    EXPECT_EQ(mesh.submeshes.at(0), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    // At time 2 the oldest section is exactly 2 seconds old and is still kept. At 2.1 it is
    // dropped, and the one left over draws nothing.
    EXPECT_EQ(moveTo(1, 2), 4u);
    EXPECT_EQ(moveTo(1, 2.1f), 0u);

    // The section from time 1 is 1.2 seconds old and still alive, so the mesh is filled again and
    // the last check has something to see emptied.
    moveTo(2, 2.2f);
    trail.FadeOut(4);
    // One second of a fade lasting 4 takes a quarter of the trail's time: 2 becomes 1.5.
    trail.UpdateTrail(2.2f, 1);
    EXPECT_FLOAT_EQ(trail.time, 1.5f);
    trail.SetTime(0, 2, 1);
    EXPECT_TRUE(mesh.positions.empty());
}

TEST_F(BladeLook, TheGlowGoesFromTheSideToTheTipAsTheBladeTurnsIntoTheView) {
    LightHandler& glow = *Player().usingSword->GetNode().GetInChildren<LightHandler>();
    glow.swordTransform = &Player().camera->GetNode().AddChild("Blade");
    glow.mainLightEvaluation = Curve::Through({{0, 1}, {1, 0}});
    glow.headLightEvaluation = Curve::Through({{0, 0}, {1, 1}});
    // Straight-line curves make the expected alphas easy to read: the side glow is 1 at no tilt
    // and 0 at 90 degrees, while the tip glow goes from 0 to only half strength.
    for (const float endOn : {0, 1}) {
        glow.swordTransform->SetLocalEuler({90 * endOn, 0, 0});
        Step();
        EXPECT_NEAR(glow.mainLight->color.a, 1 - endOn, 1e-3f);
        EXPECT_NEAR(glow.upperLight->color.a, endOn / 2, 1e-3f);
    }
}

}  // namespace
}  // namespace Game
