// The engine's parts at work together. It leaves showcase_*.png in the build's "shots" folder, to be looked
// at.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Registry.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Layout.h"
#include "game/effects/CameraDepth.h"
#include "game/effects/FogGlobalModifier.h"
#include "outline/Register.h"
#include "support/DrawingWorld.h"

namespace Testing {
namespace {

using namespace Engine;
using Showcase = DrawingWorld;

std::string SceneText() {
    std::ostringstream text;
    // The path is made canonical first, so ".." climbs from the real content folder even when it
    // is reached through a link. A missing folder throws here.
    text << std::ifstream(std::filesystem::canonical(ContentFolder()) / "../tests/scenes/showcase.yaml")
                .rdbuf();
    return text.str();
}

// Where the enemy's outline is drawn.
std::vector<int> OutlinePixels(const Pixels& picture) {
    // Indices run row by row, y * width + x, so they come out ascending, and two pictures give
    // equal lists only if the outline covers the same pixels in both.
    std::vector<int> found;
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const Color color = picture.At(i % picture.width, i / picture.width);
        if (color.r > 0.98f && color.g < 0.18f && color.b < 0.31f) found.push_back(i);
    }
    return found;
}

TEST_F(Showcase, AnOutlinedEnemyRunsAmongFallingBodiesBehindAPanel) {
    world.GetRegistry().Add<Game::CameraDepth, Game::FogGlobalModifier>();
    KelvoOutline::RegisterOutline(world.GetRegistry());
    CanvasRenderer canvases;
    graphics.overlay = [&] { return canvases.Draw(world); };
    Node& scene = Build(SceneText());

    StepSeconds(0.6f);
    Screenshot("showcase_falling");
    // Kept until the scene has run 3.25 seconds more, when the outline must cover other pixels.
    const std::vector<int> outline = OutlinePixels(Draw());
    EXPECT_GT(outline.size(), 1000u);

    StepSeconds(3.25f);
    Screenshot("showcase_settled");
    EXPECT_NE(OutlinePixels(Draw()), outline);
    // The point 0.25 up each body's own axis has to lie 0.25 above world zero, within 0.05. A body
    // that has sunk lower or still hangs higher fails.
    for (const Node* body : scene.Find("Bodies")->Children()) {
        EXPECT_NEAR(body->TransformPoint({0, 0.25f, 0}).y, 0.25f, 0.05f) << body->name;
    }
    EXPECT_TRUE(Near(Pixel(ScreenRectOf(*scene.Find("**/Track")).Center()), *Color::Parse("#ffd52e")));
    EXPECT_LE(graphics.Stats().drawCalls, 150);
    EXPECT_LE(graphics.Stats().triangles, 60000);
}

}  // namespace
}  // namespace Testing
