#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Placement.h"
#include "game/GameWorld.h"
#include "game/blade/DynamicSlasher.h"
#include "game/bullet/DirectionBullet.h"
#include "game/ui/GameLayer.h"
#include "support/Awaiting.h"

namespace Game {
namespace {

using Engine::Overlap;

class DirectionArrow : public GameWorld {
protected:
    // Of the meshes on the node and below it, skipping one branch, where the player's camera draws them.
    static Rect SeenRect(Node& node, const Node* skip = nullptr) {
        Rect seen{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>()) {
            if (skip && IsBelow(renderer->GetNode(), *skip)) continue;
            const Bounds& box = renderer->mesh->LocalBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point = box.Corner(corner);
                const Vec2 onScreen = ScreenPointOf(renderer->GetNode().TransformPoint(point));
                seen.min = glm::min(seen.min, onScreen);
                seen.max = glm::max(seen.max, onScreen);
            }
        }
        return seen;
    }

    static bool IsBelow(const Node& node, const Node& branch) {
        for (const Node* up = &node; up; up = up->Parent()) {
            if (up == &branch) return true;
        }
        return false;
    }
};

// Over the whole approach, from the thrower's hand until the shot reaches the blade, in every window.
TEST_F(DirectionArrow, StaysBesideItsShotReadableAndNeverLargerThanAFifthOfTheScreen) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {400, 700}, {1080, 1920}, {768, 1024}, {1600, 900}}) {
        for (const char* kind : {"orb", "orb_lesson"}) {
            SCOPED_TRACE(testing::Message() << kind << " at " << size.x << "x" << size.y);
            Screen& screen = World::Current().GetScreen();
            screen.width = size.x;
            screen.height = size.y;
            Play({.enemies = {Stage::At(
                      9, "enemies/grumlet_5",
                      std::string("RangeAttack: {range: 30, bulletPrefab: prefabs/bullets/") + kind + "}")}},
                 0.5f);
            Player().health->SetValue(1e6f);
            ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
            const Ref<DirectionBullet> shot = MapNode().GetInChildren<DirectionBullet>();
            const Node& grip = Player().slashBehaviour->GetNode();
            const Rect whole{{0, 0}, Vec2(size)};
            // As wide as a phone's screen of the window's height, or the window.
            const float phone = std::min(size.x, size.y * 9 / 16);
            float largest = 0;
            Testing::Awaiting arrival = Testing::Awaiting::Frames("the shot at the blade", 30 * 60);
            while (shot && glm::distance(shot->GetNode().Position(), grip.Position()) > Reach()) {
                ASSERT_TRUE(arrival.Next());
                const Rect arrow = SeenRect(*shot->arrow);
                const Rect body = SeenRect(shot->GetNode(), shot->arrow);
                largest = std::max({largest, arrow.Size().x, arrow.Size().y});
                ASSERT_LE(std::max(arrow.Size().x, arrow.Size().y), size.x / 5.0f) << arrival.Steps();
                ASSERT_GE(std::max(arrow.Size().x, arrow.Size().y), phone * 0.05f) << arrival.Steps();
                ASSERT_FALSE(Overlap(arrow, body)) << arrival.Steps();
                ASSERT_TRUE(whole.Contains(arrow.min) && whole.Contains(arrow.max)) << arrival.Steps();
                Step();
            }
            EXPECT_GT(arrival.Steps(), 60);
            EXPECT_GT(largest, phone / 7) << "it grows as the shot comes";
            Restart();
        }
    }
}

// Its size follows where the shot is, not where it has been: an arrow squeezed against the edge of the
// screen takes its size back when the shot comes away from the edge.
TEST_F(DirectionArrow, TakesItsSizeBackAfterTheEdgeOfTheScreenSqueezedIt) {
    Play({.enemies = {Stage::At(9, "enemies/grumlet_5",
                                "RangeAttack: {range: 30, bulletPrefab: prefabs/bullets/orb_lesson}")}},
         0.5f);
    Player().health->SetValue(1e6f);
    ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
    const Ref<DirectionBullet> shot = MapNode().GetInChildren<DirectionBullet>();
    const float phone = World::Current().GetScreen().PhoneWidth();
    const auto sizeOf = [&] {
        const Rect arrow = SeenRect(*shot->arrow);
        return std::max(arrow.Size().x, arrow.Size().y);
    };
    // Near enough that it is drawn larger than its smallest.
    ASSERT_TRUE(StepUntil([&] { return !shot || sizeOf() > phone * 0.12f; }));
    ASSERT_TRUE(shot);
    shot->speed = 0;
    Step();
    const float before = sizeOf();
    const Vec3 middle = shot->GetNode().Position();
    const Vec3 right = Player().camera->GetNode().Right();
    const float pixelsPerUnit = ScreenPointOf(middle + right).x - ScreenPointOf(middle).x;

    // Its left side on the screen's left edge, where there is no room for a large arrow.
    shot->GetNode().SetPosition(middle - right * ((ScreenPointOf(middle).x - 4) / pixelsPerUnit));
    Step();
    ASSERT_LT(sizeOf(), before * 0.8f) << "squeezed";
    shot->GetNode().SetPosition(middle);
    Step();
    EXPECT_NEAR(sizeOf(), before, before * 0.05f);
}

// On from the blade's reach, as the slowed shot comes on to the runner uncut: the arrow stays whole on the
// screen, off the display's widgets and readable, however near the shot.
TEST_F(DirectionArrow, StaysReadableOnTheScreenAsAnUncutShotComesRightUp) {
    for (const float side : {0.0f, -0.3f, 0.3f}) {
        SCOPED_TRACE(testing::Message() << "shooter to the side by " << side);
        Play({.enemies = {Stage::At(9, "enemies/grumlet_5",
                                    "RangeAttack: {range: 30, bulletPrefab: prefabs/bullets/orb}", side)}},
             0.5f);
        Player().health->SetValue(1e6f);
        Player().slashBehaviour->SetEnabled(false);
        ASSERT_TRUE(StepUntil([] { return MapNode().GetInChildren<DirectionBullet>(); }));
        const Ref<DirectionBullet> shot = MapNode().GetInChildren<DirectionBullet>();
        const Node& grip = Player().slashBehaviour->GetNode();
        ASSERT_TRUE(StepUntil(
            [&] { return !shot || glm::distance(shot->GetNode().Position(), grip.Position()) < Reach(); }));
        const Screen& screen = World::Current().GetScreen();
        const Rect safe = screen.SafeArea();
        Testing::Awaiting flight = Testing::Awaiting::Frames("the shot's arrival", 60 * 30);
        while (shot) {
            const int frames = flight.Steps();
            const Rect arrow = SeenRect(*shot->arrow);
            ASSERT_GE(std::max(arrow.Size().x, arrow.Size().y), screen.PhoneWidth() * 0.05f) << frames;
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(arrow.min, safe.min)) &&
                        glm::all(glm::lessThanEqual(arrow.max, safe.max)))
                << frames << ": x " << arrow.min.x << " to " << arrow.max.x << ", y " << arrow.min.y << " to "
                << arrow.max.y;
            for (const GameLayer::Area& area : Display().ShownAreas())
                ASSERT_FALSE(Overlap(arrow, area.rect)) << frames << ": over " << area.widget->name;
            ASSERT_TRUE(flight.Next());
            Step();
        }
        EXPECT_GT(flight.Steps(), 10);
        Restart();
    }
}

}  // namespace
}  // namespace Game
