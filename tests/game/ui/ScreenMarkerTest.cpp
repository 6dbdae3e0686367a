// The marks that the world shows over things, real templates each, as the runner comes up to them in windows
// of several shapes: they grow no larger than their cap, stay whole within the screen's safe area, and keep
// off the in-level display's widgets.
#include "engine/render/Camera.h"
#include "engine/ui/Placement.h"
#include "game/GameWorld.h"
#include "game/blade/DynamicSlasher.h"
#include "game/ui/GameLayer.h"
#include "game/ui/ScreenMarker.h"

namespace Game {
namespace {

using Engine::Overlap;

struct Marked {
    const char* name;
    std::string thing;
    bool isEnemy;
    // Below the thing.
    const char* mark;
    float largestShare;
};

// A mark at its cap may come out larger by rounding; this is about a pixel of a 540 pixel phone.
constexpr float kRounding = 0.002f;
// Smaller than this on both sides, a mark is not seen.
constexpr float kLeastSeenPixels = 0.5f;

class ScreenMarks : public GameWorld, public testing::WithParamInterface<Marked> {};

TEST_P(ScreenMarks, StayWithinTheirCapOnTheScreenAndOffTheWidgets) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {400, 700}, {1080, 1920}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen& screen = World::Current().GetScreen();
        screen.width = size.x;
        screen.height = size.y;
        const std::string thing = Stage::At(9, GetParam().thing);
        Play({.enemies = GetParam().isEnemy ? std::vector{thing} : std::vector<std::string>{},
              .props = GetParam().isEnemy ? std::vector<std::string>{} : std::vector{thing}});
        Player().health->SetValue(1e6f);
        Player().slashBehaviour->SetEnabled(false);
        const Ref<Node> marked = GetParam().isEnemy ? EnemyNode() : PropNode();
        const Ref<Node> mark = marked->Find(GetParam().mark);
        ASSERT_TRUE(mark);
        const Rect safe = screen.SafeArea();
        float largest = 0;
        int seen = 0;
        // Until the runner is past it.
        for (int frame = 0; frame < 60 * 4 && mark && Player().GetNode().Position().z < 9; ++frame) {
            Step();
            if (!mark) break;
            const std::optional<Rect> rect = ScreenMarker::ScreenRectOf(*mark, *Player().camera);
            // One that has shrunk away with its thing, or that is off the screen with it, is not seen.
            if (!rect || !Overlap(*rect, {Vec2(0), screen.Size()}) ||
                glm::all(glm::lessThan(rect->Size(), Vec2(kLeastSeenPixels))))
                continue;
            ++seen;
            const float size = std::max(rect->Size().x, rect->Size().y) / screen.PhoneWidth();
            largest = std::max(largest, size);
            ASSERT_LE(size, GetParam().largestShare + kRounding) << frame;
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(rect->min, safe.min)) &&
                        glm::all(glm::lessThanEqual(rect->max, safe.max)))
                << frame << ": " << rect->min.x << " to " << rect->max.x << ", " << rect->min.y << " to "
                << rect->max.y;
            for (const GameLayer::Area& area : Display().ShownAreas())
                ASSERT_FALSE(Overlap(*rect, area.rect)) << frame << ": over " << area.widget->name;
        }
        EXPECT_GT(seen, 60);
        EXPECT_GT(largest, GetParam().largestShare * 0.9f) << "it grows as the runner comes";
        Restart();
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenMarks,
                         testing::Values(Marked{"GuardsHearts", "enemies/grumlet_4", true, "Pips", 0.25f},
                                         Marked{"ChestsArrow", "props/chest", false, "Sign", 0.18f}),
                         [](const testing::TestParamInfo<Marked>& info) { return info.param.name; });

}  // namespace
}  // namespace Game
