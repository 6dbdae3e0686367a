/*
 * Runs rigid bodies, joints and colliders in a real physics world and compares the outcome with
 * simple mechanics. Most tests build nodes from component text, advance whole physics steps of
 * 0.02 s and then read positions, velocities or the contacts kept by a node's probe. Some read a
 * velocity right after an impulse, with no step between, because impulses act at once. The last
 * test builds worlds of its own to compare two runs exactly.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Mesh.h"

namespace {

using namespace Engine;
using Testing::Near;

// Points of a sphere with the lower half pressed flat onto y = 0. No submeshes are filled in, so
// the points alone give the shape. Each call draws from the caller's generator, so the order of
// calls decides which dome comes out.
std::shared_ptr<Mesh> Dome(float radius, Random& random) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 300; ++i) {
        const Vec3 point = random.OnUnitSphere() * radius;
        mesh->positions.push_back({point.x, std::max(point.y, 0.0f), point.z});
    }
    return mesh;
}

class Bodies : public Testing::PhysicsFixture {
protected:
    // Centred half a unit down and one unit high, so the top lies at y = 0 and reaches 200 units
    // each way.
    Node& BoxGround() { return Make("Ground", {0, -0.5f, 0}, "BoxCollider: {size: [400, 1, 400]}"); }
    // A flat square without any thickness, scaled by 40 to span x from -40 to 40 and z from 40 to
    // 120. Things meant to land on it have to be placed around z = 80.
    Node& MeshGround() {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        mesh->submeshes = {{0, 1, 2, 0, 2, 3}};
        Node& ground = Make("Ground", {0, 0, 80}, "MeshCollider: {}");
        ground.SetLocalScale(Vec3(40));
        ground.Require<MeshCollider>().mesh = mesh;
        return ground;
    }
    // As the cutter builds them: the shape is on a child of the body.
    RigidBody& Piece(const Vec3& position, float radius, Random& random) {
        Node& holder = Make("Piece", position, "RigidBody: {interpolate: true, continuous: true}");
        // Drawn before the dome's points, so swapping the two would change the shapes that a seed
        // gives.
        holder.SetEuler(random.InsideUnitSphere() * 180.0f);
        Make("Shape", {}, "MeshCollider: {convex: true}", &holder).Require<MeshCollider>().mesh =
            Dome(radius, random);
        return holder.Require<RigidBody>();
    }
};

TEST_F(Bodies, FallsLandsOnceAndFallsAgainWhenTheGroundGoes) {
    Node& ground = BoxGround();
    Node& crate = Make("Crate", {0, 2, 0}, "RigidBody: {}, BoxCollider: {center: [0, 0.5, 0]}");
    crate.SetLocalScale(Vec3(0.4f));
    // 25 steps are half a second, which gives half of 9.81 in speed. The crate has fallen about
    // 1.25 of its 2 units and is still in the air.
    PhysicsSteps(25);
    EXPECT_NEAR(crate.Require<RigidBody>().velocity.y, -9.81f / 2, 1e-3f);
    // A fall of 2 units takes about 0.64 s, or 32 steps, so the landing lies within these eight.
    PhysicsSteps(8);
    ASSERT_EQ(ProbeOn(crate).collisions.size(), 1u);
    const Collision landing = ProbeOn(crate).collisions[0];
    EXPECT_EQ(landing.collider.Get(), ground.Get<Collider>());
    EXPECT_TRUE(Near(landing.normal, kUp, 0.01f));
    // The square root of 2 * 9.81 * 2 is about 6.26. The sign is positive because the velocity is
    // that of the other side as seen from the falling crate.
    EXPECT_NEAR(landing.relativeVelocity.y, 6.2f, 0.3f);
    // The ground hears of the same contact with the normal turned round, so it points towards
    // whoever listens.
    EXPECT_TRUE(Near(ProbeOn(ground).collisions.at(0).normal, -kUp, 0.01f));

    PhysicsSteps(100);
    // Cleared only after the crate has had two seconds to settle, so that small bounces don't
    // count. From then on a resting contact must not be reported as a new one.
    ProbeOn(crate).collisions.clear();
    PhysicsSteps(200);
    EXPECT_TRUE(ProbeOn(crate).collisions.empty());
    EXPECT_NEAR(crate.Position().y, 0, 0.01f);
    ground.Destroy();
    // The crate has long been at rest, so it has to be woken when its support goes. Half a second
    // of free fall is about 1.2 units.
    PhysicsSteps(25);
    EXPECT_LT(crate.Position().y, -1);
}

TEST_F(Bodies, AnImpulseFarFromTheCentreStaysUnderTheSpinLimit) {
    BoxGround();
    Random random;
    RigidBody& piece = Piece({0, 0.5f, 80}, 0.2f, random);
    // The point of impact is 80 units from the piece, so the lever arm asks for an enormous spin.
    // The push itself must still arrive whole, while the spin is cut to 7.
    piece.AddImpulseAt({1, 1, 2}, {0, 0, 0});
    EXPECT_TRUE(Near(piece.velocity, {1, 1, 2}));
    EXPECT_NEAR(glm::length(piece.angularVelocity), 7, 1e-3f);
    for (int i = 0; i < 150; ++i) {
        PhysicsSteps();
        ASSERT_LE(glm::length(piece.angularVelocity), 7.001f);
    }
    EXPECT_LT(glm::distance(piece.GetNode().Position(), Vec3(0, 0, 80)), 8);
}

// Piece number i is thrown down at 2 * i units a second, so the fastest covers about 0.9 units in
// one step, far more than the 0.02 of the box or the nothing of the mesh. Without continuous
// collision it could be above the ground in one step and below it in the next.
TEST_F(Bodies, SmallFastPiecesStayOnThinGroundAndSettle) {
    for (const bool mesh : {false, true}) {
        Node& ground =
            mesh ? MeshGround() : Make("Ground", {0, -0.01f, 80}, "BoxCollider: {size: [80, 0.02, 80]}");
        Random random;
        std::vector<RigidBody*> pieces;
        for (int i = 0; i < 24; ++i) {
            pieces.push_back(&Piece({i - 12, 1, 80}, random.Range(0.025f, 0.25f), random));
            pieces.back()->AddImpulseAt({0, -2 * i, 1}, {0, 0, 0});
        }
        PhysicsSteps(500);
        for (RigidBody* piece : pieces) {
            // The largest radius is 0.25, so a centre above that has not come down, and one below
            // zero has gone through.
            EXPECT_THAT(piece->CenterOfMass().y, testing::AllOf(testing::Gt(0), testing::Lt(0.25f))) << mesh;
            EXPECT_LT(glm::length(piece->velocity), 0.25f) << "a dome may still rock, but no more";
            // Removed at once, so that the second round starts without the pieces of the first.
            piece->GetNode().DestroyNow();
        }
        ground.DestroyNow();
    }
}

TEST_F(Bodies, AKinematicTriggerCanBeMadeSolidAndThrownAtOnce) {
    BoxGround();
    Node& enemy = Make("Enemy", {},
                       "RigidBody: {isKinematic: true, mass: 100}, CapsuleCollider: {center: [0, 0.5, 0], "
                       "radius: 0.25, height: 1, isTrigger: true}");
    auto& body = enemy.Require<RigidBody>();
    // On a free body of mass 100 this would give 10 units a second and move it a whole unit in
    // five steps. A kinematic one must ignore it.
    body.AddImpulse({1000, 0, 0});
    PhysicsSteps(5);
    EXPECT_TRUE(Near(enemy.Position(), {}));

    enemy.Require<Collider>().isTrigger = false;
    body.isKinematic = false;
    // No step has run since the body was freed, so its mass and inertia have to be right already.
    // The speed is 500 / 100 = 5. The push lands 0.1 above the centre, which tips the top forward
    // about x.
    body.AddImpulseAt({0, 0, 500}, {0, 0.6f, 0});
    EXPECT_TRUE(Near(body.velocity, {0, 0, 5}));
    EXPECT_GT(body.angularVelocity.x, 1) << "its head goes first";
    PhysicsSteps(150);
    EXPECT_GT(enemy.Position().z, 1);
    // Lying on its side, the capsule has its centre one radius above the ground.
    EXPECT_NEAR(body.CenterOfMass().y, 0.25f, 0.02f);
}

TEST_F(Bodies, AnExplosionFadesWithDistanceAndLifts) {
    // Returns the velocity straight after the blast, without a step, so gravity and the balls of
    // earlier calls have no part in it.
    const auto blown = [&](float x, float upwards) {
        auto& body = Make("Ball", {x, 0, 0}, "RigidBody: {mass: 2}, SphereCollider: {}").Require<RigidBody>();
        body.AddExplosionImpulse(8, {0, 0, 0}, 4, upwards);
        return body.velocity;
    };
    // Distance counts from the nearest point of the ball, here 1.5 - 0.5 = 1. Of the 8 there
    // remains 1 - 1/4, which is 6, and mass 2 makes that a speed of 3.
    EXPECT_TRUE(Near(blown(1.5f, 0), {3, 0, 0}, 0.01f));
    // The lift moves only the point that the push seems to come from, to 1.5 below the blast. That
    // turns the direction to 45 degrees, but the strength still follows the true distance.
    EXPECT_TRUE(Near(blown(-1.5f, 1.5f), Normalized(Vec3(-1, 1, 0)) * 3.0f, 0.01f));
    EXPECT_TRUE(Near(blown(5, 1), {}));
    // At the very centre there is no direction to push in, so the ball goes straight up with the
    // full 8 / 2.
    EXPECT_TRUE(Near(blown(0, 0), {0, 4, 0}));
}

TEST_F(Bodies, AnInterpolatedBodyMovesEvenlyInSlowMotionAndFollowsWhatMovesItsNode) {
    Node& parent = Node::Create("Parent");
    Node& ball =
        Make("Ball", {}, "RigidBody: {interpolate: true, useGravity: false, velocity: [6, 0, 0]}", &parent);
    // At a fifth of the speed there is one physics step in about six frames. Without interpolation
    // the ball would stand still for five of them and then jump.
    Time::SetScale(0.2f);
    Step(10);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = ball.Position();
        parent.Translate({0, 0, 1});
        Step();
        // The ball's own share is 6 * 0.2 / 60 = 0.02 along x. The parent's move has to show in
        // full in the same frame, not smoothed.
        ASSERT_TRUE(Near(ball.Position() - before, {0.02f, 0, 1}));
    }
    ball.SetPosition({0, 9, 0});
    Step();
    // A node set by hand must not be drawn back to the old interpolated path. The tolerance leaves
    // room for one frame of the ball's own motion.
    EXPECT_TRUE(Near(ball.Position(), {0, 9, 0}, 0.03f));
}

TEST_F(Bodies, ABodyThatShrinksAwayOrFallsOutOfTheWorldStops) {
    BoxGround();
    Random random;
    Node& shrinking = Piece({0, 0.3f, 0}, 0.2f, random).GetNode();
    // The ground ends at x = 200, so this one has nothing beneath it.
    Node& falling = Piece({300, 0, 0}, 0.2f, random).GetNode();
    PhysicsSteps(100);
    for (int i = 14; i >= 0; --i) {
        // Shrinks from 196/225 down to exactly zero, a scale at which a shape has no volume left.
        shrinking.SetLocalScale(Vec3(i * i / 225.0f));
        Step();
    }
    PhysicsSteps(500);
    EXPECT_NEAR(shrinking.Position().y, 0, 0.1f);
    // Over twelve seconds pass, while a free fall reaches -500 in about ten, so the body must have
    // been stopped there.
    EXPECT_NEAR(falling.Position().y, -500, 5);
    // The ray ends 0.2 above the node and so does not reach the ground. Only a shape left behind
    // at a larger size could be hit.
    EXPECT_FALSE(Physics::Raycast({shrinking.Position() + Vec3(0, 1, 0), -kUp}, 0.8f));
}

TEST_F(Bodies, ACopiedChainOfBonesHangsWithinItsLimitsUntilItIsLetGo) {
    Node& original = Build(R"(
active: false
components: {RigidBody: {isKinematic: true}}
children:
  Arm:
    components:
      RigidBody: {interpolate: true, angularDamping: 0.9}
      CapsuleCollider: {center: [0.2, 0, 0], radius: 0.05, height: 0.4, axis: X}
      Joint: {axis: [1, 0, 0], swingLimit: 30}
    children:
      Hand:
        position: [0.4, 0, 0]
        components:
          RigidBody: {interpolate: true, angularDamping: 0.9}
          SphereCollider: {center: [0.05, 0, 0], radius: 0.1}
          Joint: {connectedBody: /Arm}
)");
    // The original stays inactive, and the copy's hand has to be joined to the copy's own arm,
    // although the text names it by a path.
    Node& shoulder = Instantiate(original);
    Node& arm = *shoulder.Find("Arm");
    Node& hand = *arm.Find("Hand");
    shoulder.SetPosition({5, 5, 5});
    shoulder.SetActive(true);
    // Joined only once the arm is active and in its new place, so the joint has to accept a body
    // that is given late.
    arm.Require<Joint>().connectedBody = shoulder.Get<RigidBody>();
    StepSeconds(3);
    EXPECT_TRUE(Near(arm.Position(), {5, 5, 5}, 0.02f));
    // The arm starts out level and gravity pulls it down until the swing limit of 30 degrees holds
    // it.
    EXPECT_NEAR(Angle(arm.Right(), kRight), 30, 5);
    EXPECT_TRUE(Near(hand.LocalPosition(), {0.4f, 0, 0}, 0.02f));

    // With the body gone the upper joint lets go. The arm falls almost 5 units in a second, and
    // the hand has to come along.
    shoulder.Require<RigidBody>().DestroyNow();
    StepSeconds(1);
    EXPECT_LT(arm.Position().y, 1);
    EXPECT_TRUE(Near(hand.LocalPosition(), {0.4f, 0, 0}, 0.02f));
}

TEST_F(Bodies, QueriesSeeTheScaledShapesWhereTheyAreNow) {
    MeshGround();
    Node& ball = Make("Ball", {}, "SphereCollider: {radius: 0.05, isTrigger: true}");
    Node& box = Make("Box", {0, 1, 90}, "BoxCollider: {}");
    Make("Player", {0, 1, 5}, "BoxCollider: {}").layer = Layer::IgnoreRay;
    Make("AroundTheEye", {0, 1, 0}, "BoxCollider: {}");
    PhysicsSteps();
    // Moved after the last step and queried without another, so the queries have to fetch the new
    // places and scales themselves.
    ball.SetPosition({0, 1, 80});
    ball.SetLocalScale(Vec3(2));
    box.SetEuler({0, 45, 0});

    // The direction has length 3, yet the distance comes out in world units: 80 less the doubled
    // radius of 0.1. The ray passes over the player for its layer, and over the box that it starts
    // in.
    const auto hit = Physics::Raycast({{0, 1, 0}, {0, 0, 3}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &ball);
    EXPECT_NEAR(hit->distance, 79.9f, 0.003f);
    EXPECT_TRUE(Near(hit->normal, -kForward, 0.01f));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kForward}, 79));
    // Passes 0.005 beside the ball and meets the turned box. Its front edge is at 90 - 0.707, and
    // the face runs back by 0.105 at this x, which gives 89.398.
    EXPECT_TRUE(
        Near(Physics::Raycast({{0.105f, 1, 0}, kForward}).value().point, {0.105f, 1, 89.398f}, 0.005f));
    EXPECT_TRUE(Near(Physics::Raycast({{3, 2, 70}, {0, -1, 1}}).value().point, {3, 0, 72}, 0.002f));

    const auto& collider = box.Require<Collider>();
    EXPECT_TRUE(Near(collider.ClosestPoint({5, 1.2f, 90}), {0.707f, 1.2f, 90}, 0.005f));
    EXPECT_EQ(collider.ClosestPoint({0.1f, 1, 90}), Vec3(0.1f, 1, 90));
    EXPECT_TRUE(Near(collider.WorldBounds().Size(), {1.414f, 1, 1.414f}, 0.005f));
    // The turned box reaches only where the offsets in x and z add up to 0.707, and the nearest
    // corner of this query is at 0.5 + 0.5.
    EXPECT_TRUE(Physics::OverlapBox({0.6f, 1, 90.6f}, Vec3(0.1f)).empty()) << "within its bounds only";
    // The size is given as half extents, so this spans z from 79 to 91 and takes in the ball, the
    // box and the ground. Triggers count too.
    EXPECT_EQ(Physics::OverlapBox({0, 0.5f, 85}, {0.1f, 0.6f, 6}).size(), 3u);
}

TEST_F(Bodies, ShallowRaysNeverSlipThroughLongGround) {
    BoxGround();
    Random random;
    for (int i = 0; i < 100; ++i) {
        const Vec3 eye{0, 0.8f, random.Range(0.0f, 150.0f)};
        // Up to 30 units away from a height of 0.8, so the ray may meet the ground at less than
        // two degrees, on a box 400 units long.
        const Vec3 target{random.Range(-3.0f, 3.0f), 0, eye.z + random.Range(1.0f, 30.0f)};
        ASSERT_TRUE(Near(Physics::Raycast({eye, target - eye}).value().point, target, 0.01f));
    }
}

// Where a heap of pieces comes to lie. `clutter` shifts the addresses of all that is made.
std::vector<Vec3> DropHeap(int clutter) {
    World world({});
    Random random;
    std::vector<std::vector<char>> blocks;
    Node::Create("Ground").Add<BoxCollider>().size = {20, 1, 20};
    for (int i = 0; i < 20; ++i) {
        // More blocks come before the early pieces than before the late ones, and half of them are
        // freed after each piece. The holes make later allocations land elsewhere than in a run
        // without clutter.
        for (int block = 0; block < clutter * (20 - i); ++block) blocks.emplace_back(16 * block);
        Node& piece = Node::Create("Piece");
        piece.SetPosition(Vec3(0, 2, 0) + random.InsideUnitSphere() * 0.5f);
        piece.Add<RigidBody>().continuous = true;
        piece.Add<MeshCollider>().mesh = Dome(0.2f, random);
        blocks.resize(blocks.size() / 2);
    }
    for (int frame = 0; frame < 120; ++frame) world.Step(Testing::kFrame);
    std::vector<Vec3> positions;
    for (const Node* node : world.Root().Children()) positions.push_back(node->Position());
    return positions;
}

TEST(BodiesInAHeap, FallTheSameWayInEveryRun) {
    const std::vector<Vec3> first = DropHeap(0);
    EXPECT_LT(first.back().y, 1.2f);
    // Compared bit for bit, since any order taken from addresses would soon drive the heaps apart.
    EXPECT_EQ(first, DropHeap(5));
}

}  // namespace
