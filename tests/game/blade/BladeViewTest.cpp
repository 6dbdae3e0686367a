#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/GameWorld.h"
#include "game/blade/Sword.h"
#include "game/blade/SwordController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace Game {
namespace {

// Portrait phones large and small, and a wide window.
constexpr glm::ivec2 kWindows[] = {{540, 960}, {400, 700}, {1080, 1920}, {1600, 900}, {1280, 720}};
// Points of the aim seen along each side of the rectangle.
constexpr int kAimSteps = 5;
// Every blade that the shop offers.
constexpr int kBlades = 12;
// What must show of the blade, along its length from the grip.
constexpr float kShownShares[] = {0.5f, 1};
// How far from the edges the blade's tip and middle stay, in shares of the smaller side.
constexpr float kEdgeMargin = 0.04f;
// How far on the screen the tip stays from the grip, in shares of the height: a blade that points away
// from the eye shrinks to a sliver above the fist.
constexpr float kLeastLength = 0.22f;
// The banner along the bottom edge, in the interface's reference pixels; nothing under it is seen.
constexpr float kBannerHeight = 140;

// Where what comes down the route is seen, from the runner's origin: bombs stand up to 0.85 to the side,
// enemies are up to 1.1 tall, and from 4 ahead there is still time to tap or to wind up a stroke.
constexpr float kLaneHalfWidth = 1;
constexpr float kLaneHeight = 1.1f;
constexpr float kLaneNear = 4;
constexpr float kLaneFar = 20;

using Polygon = std::vector<Vec2>;

Polygon ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points,
                      [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    Polygon hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    hull.resize(count - 1);
    return hull;
}

// Separating axes: two convex outlines overlap unless an edge of one has the other wholly on its far side.
bool Overlap(const Polygon& a, const Polygon& b) {
    for (const Polygon* outline : {&a, &b}) {
        for (size_t i = 0; i < outline->size(); ++i) {
            const Vec2 edge = (*outline)[(i + 1) % outline->size()] - (*outline)[i];
            const Vec2 axis{-edge.y, edge.x};
            const auto extent = [&](const Polygon& shape) {
                std::pair<float, float> range{kInfinity, -kInfinity};
                for (const Vec2& point : shape) {
                    range = {std::min(range.first, glm::dot(point, axis)),
                             std::max(range.second, glm::dot(point, axis))};
                }
                return range;
            };
            const auto [aLeast, aMost] = extent(a);
            const auto [bLeast, bMost] = extent(b);
            if (aMost <= bLeast || bMost <= aLeast) return false;
        }
    }
    return true;
}

std::string Text(const Vec2& point) {
    return fmt::format("({:.3f}, {:.3f})", point.x, point.y);
}

std::string Describe(const Polygon& outline, const Vec2& screen) {
    std::string text;
    for (const Vec2& point : outline)
        text += fmt::format("({:.2f}, {:.2f}) ", point.x / screen.x, point.y / screen.y);
    return text;
}

class BladeView : public GameWorld {
protected:
    // With the aim rectangle and the drag's sensitivity that the game has.
    BladeView() {
        SwordController& controller = Controller();
        controller.rangeMoveX = tunedAim.rangeMoveX;
        controller.rangeMoveY = tunedAim.rangeMoveY;
        controller.speed = tunedAim.speed;
    }

    static SwordController& Controller() { return *Display().swordController; }
    static Vec2 AimPoint() { return Vec2(Controller().targetVelocity); }
    static Vec2 Range() { return {Controller().rangeMoveX, Controller().rangeMoveY}; }
    static Vec2 ScreenSize() { return World::Current().GetScreen().Size(); }
    static float PixelsPerAimUnit() { return World::Current().GetScreen().dpi / Controller().speed; }

    // With the banner shown, as it is in most play.
    static void UseWindow(glm::ivec2 size) {
        Screen& screen = World::Current().GetScreen();
        FitScreen(screen, size);
        screen.bannerHeight = kBannerHeight * CanvasScaler().ScaleFactor(screen.Size());
    }

    // Presses in the middle of the screen, which puts the aim there, and then drags in a quick stroke until
    // the aim point has moved by what `aimBy` gives, keeping the finger down.
    void DragAimBy(const std::function<Vec2()>& aimBy, int frames = 8) {
        Input& input = Input::Current();
        Vec2 at = ScreenSize() * 0.5f;
        input.Press(at);
        Step();
        const Vec2 pixels = aimBy() * PixelsPerAimUnit();
        for (int frame = 0; frame < frames; ++frame) {
            at = glm::clamp(at + pixels / static_cast<float>(frames), Vec2(1), ScreenSize() - 1.0f);
            input.Move(at);
            Step();
        }
    }
    // Quick strokes in inches on the screen, by default from its middle, the finger down throughout.
    void Stroke(const std::vector<Vec2>& strokes) {
        Input& input = Input::Current();
        const float dpi = World::Current().GetScreen().dpi;
        Vec2 at = ScreenSize() * 0.5f;
        input.Press(at);
        Step();
        for (const Vec2& stroke : strokes) {
            for (int frame = 0; frame < 6; ++frame) {
                at = glm::clamp(at + stroke * dpi / 6.0f, Vec2(1), ScreenSize() - 1.0f);
                input.Move(at);
                Step();
            }
        }
    }
    void Lift() {
        Input::Current().Release(Input::Current().PointerPosition());
        Step();
    }

    // Holds the aim at a point of the rectangle, driven a little past it where it is at an edge.
    void HoldAimAt(const Vec2& aim) {
        const Vec2 beyond = aim + glm::sign(aim) * Vec2(glm::equal(glm::abs(aim), Range())) * 0.2f;
        DragAimBy([&] { return beyond - AimPoint(); });
        StepSeconds(0.6f);
    }

    static const MeshRenderer& BladeModel() {
        return Player().usingSword->GetNode().Find("Blade")->Require<MeshRenderer>();
    }
    // A share of the way along the blade from its grip, on its middle line.
    static Vec2 ScreenPointAlongBlade(float share) {
        const MeshRenderer& model = BladeModel();
        const Bounds box = model.mesh->LocalBounds();
        const Vec3 local{box.Center().x, box.Center().y, share * box.max.z};
        return ScreenPointOf(model.GetNode().TransformPoint(local));
    }
    static Rect ShownArea() {
        const Rect safe = World::Current().GetScreen().SafeArea();
        const float margin = kEdgeMargin * std::min(ScreenSize().x, ScreenSize().y);
        return {safe.min + margin, safe.max - margin};
    }
    // The outline on the screen of a box given by its corners in a node's space.
    static Polygon OutlineOf(const Node& node, const Bounds& box) {
        std::vector<Vec2> corners;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local = box.Corner(corner);
            corners.push_back(ScreenPointOf(node.TransformPoint(local)));
        }
        return ConvexHull(corners);
    }
    static Polygon LaneOutline() {
        const Bounds lane{{-kLaneHalfWidth, 0, kLaneNear}, {kLaneHalfWidth, kLaneHeight, kLaneFar}};
        return OutlineOf(Player().GetNode(), lane);
    }
    // The triangles of the blade's model that are seen over the lane.
    static std::vector<Polygon> BladeOverLane() {
        const MeshRenderer& model = BladeModel();
        std::vector<Vec2> points;
        for (const Vec3& vertex : model.mesh->positions)
            points.push_back(ScreenPointOf(model.GetNode().TransformPoint(vertex)));
        const Polygon lane = LaneOutline();
        std::vector<Polygon> over;
        for (const auto& indices : model.mesh->submeshes) {
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                Polygon triangle =
                    ConvexHull({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
                if (triangle.size() == 3 && Overlap(triangle, lane)) over.push_back(std::move(triangle));
            }
        }
        return over;
    }

    // The blade and the aim target as they are when nothing moves them.
    struct Pose {
        Vec3 aimTarget;
        Vec3 grip;
        Quat blade;
    };
    static Pose PoseNow() {
        const Node& blade = *Controller().sword;
        return {Controller().target->LocalPosition(), blade.LocalPosition(), blade.LocalRotation()};
    }
    static void ExpectSamePose(const Pose& actual, const Pose& expected) {
        EXPECT_TRUE(Near(actual.aimTarget, expected.aimTarget, 0.01f))
            << Text(actual.aimTarget) << " " << actual.aimTarget.z;
        EXPECT_TRUE(Near(actual.grip, expected.grip, 0.002f)) << Text(actual.grip) << " " << actual.grip.z;
        EXPECT_LT(Angle(actual.blade, expected.blade), 1.0f);
    }
};

TEST_F(BladeView, TheTipAndTheMiddleAreOnTheScreenAtEveryPointOfTheAim) {
    Play({}, 0);
    StepSeconds(2.5f);
    // The rest, and a grid over the rectangle from corner to corner.
    std::vector<Vec2> aims = {AimPoint()};
    for (int row = 0; row < kAimSteps; ++row) {
        for (int column = 0; column < kAimSteps; ++column) {
            aims.push_back(Range() * (Vec2(column, row) * (2.0f / (kAimSteps - 1)) - 1.0f));
        }
    }
    for (const glm::ivec2 window : kWindows) {
        UseWindow(window);
        for (const Vec2& aim : aims) {
            SCOPED_TRACE(fmt::format("{}x{}, aim ({}, {})", window.x, window.y, aim.x, aim.y));
            HoldAimAt(aim);
            ASSERT_TRUE(Near(Vec3(AimPoint(), 0), Vec3(aim, 0), 1e-4f)) << Text(AimPoint());
            // The finger stays down while the blades are swapped, so each is seen at the same aim.
            for (int blade = 0; blade < kBlades; ++blade) {
                Player().SetSword(blade);
                Step();
                SCOPED_TRACE(Player().usingSword->GetNode().name);
                for (const float share : kShownShares) {
                    const Vec2 point = ScreenPointAlongBlade(share);
                    EXPECT_TRUE(ShownArea().Contains(point))
                        << share << " of the blade at " << Text(point / ScreenSize());
                }
                const float length =
                    glm::distance(ScreenPointAlongBlade(0), ScreenPointAlongBlade(1)) / ScreenSize().y;
                EXPECT_GE(length, kLeastLength) << "of the height from the grip to the tip";
            }
            Player().SetSword(UserData::Instance().bladeUsingId);
            Lift();
        }
    }
}

TEST_F(BladeView, LiftingTheFingerBringsTheBladeBackToRest) {
    struct Gesture {
        const char* name;
        std::vector<Vec2> strokes;
    };
    const Gesture gestures[] = {
        {"a wiggle up against the edge", {{0, 1}, {0, -1}}},
        {"a wiggle down against the edge", {{0, -2}, {0, 1}}},
        {"a flick down", {{0, -3}}},
        {"a flick to the lower left", {{-3, -3}}},
        {"a slash across and back", {{-2, 0}, {2, -0.5f}}},
    };
    Play({}, 0);
    StepSeconds(2.5f);
    const Pose rest = PoseNow();
    const Vec2 restingAim = AimPoint();
    for (const Gesture& gesture : gestures) {
        for (int time = 1; time <= 3; ++time) {
            SCOPED_TRACE(fmt::format("{}, time {}", gesture.name, time));
            Stroke(gesture.strokes);
            EXPECT_GT(glm::distance(AimPoint(), restingAim), 0.1f);
            StepSeconds(0.5f);
            const int swishes = Heard(EventName::MainSlash);
            Lift();
            StepSeconds(2);
            ExpectSamePose(PoseNow(), rest);
            EXPECT_FALSE(Controller().IsStriking());
            EXPECT_EQ(Heard(EventName::MainSlash), swishes) << "the way back is not heard as a stroke";
        }
    }

    // A stroke that begins while the blade is on its way back takes it over, and the next lift sends it back.
    Stroke({{-2, -2}});
    Lift();
    ASSERT_TRUE(StepUntil([] { return !Controller().IsStriking(); }, 0.3f)) << "the stroke follows through";
    Step(2);
    ASSERT_GT(glm::distance(Vec2(Controller().target->LocalPosition()), restingAim), 0.1f)
        << "on its way back";
    Stroke({{1, 0}});
    EXPECT_TRUE(Controller().IsStriking());
    Lift();
    StepSeconds(2);
    ExpectSamePose(PoseNow(), rest);
}

TEST_F(BladeView, TheBladeStrikesNothingOnItsWayBackToRest) {
    Play({.props = {Stage::At(30, "props/crate")}}, 0);
    StepSeconds(2.5f);
    const Vec3 restingReach = Controller().sword->TransformPoint(kForward * Reach());
    HoldAimAt(-Range());
    const Ref<Node> crate = PropNode();
    crate->Translate(restingReach - CenterOf(*crate));
    Step(2);
    Lift();
    StepSeconds(2);
    EXPECT_TRUE(crate);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(Heard(EventName::SlashImpact), 0);

    Slash(*crate, {1, 0});
    EXPECT_FALSE(crate) << "the next stroke cuts it";
}

TEST_F(BladeView, EveryBladeAtRestLeavesTheLaneAheadClear) {
    Play({}, 0);
    StepSeconds(2.5f);
    ASSERT_EQ(static_cast<int>(Player().swordHolder->ChildCount()), kBlades);
    for (const glm::ivec2 window : kWindows) {
        UseWindow(window);
        for (int blade = 0; blade < kBlades; ++blade) {
            Player().SetSword(blade);
            Step();
            SCOPED_TRACE(fmt::format("{}x{}, {}", window.x, window.y, Player().usingSword->GetNode().name));
            const std::vector<Polygon> over = BladeOverLane();
            EXPECT_TRUE(over.empty())
                << over.size() << " triangles, such as " << Describe(over.front(), ScreenSize())
                << ", over the lane " << Describe(LaneOutline(), ScreenSize());
            for (const float share : kShownShares) {
                EXPECT_TRUE(ShownArea().Contains(ScreenPointAlongBlade(share))) << share;
            }
        }
    }
}

}  // namespace
}  // namespace Game
