/*
 * Draws a test world in a hidden window and reads the picture back. Draw replaces the stored
 * picture, and Pixel and PixelAt look things up in it, so a test has to draw before it asks for a
 * colour.
 */
#include "support/DrawingWorld.h"

#include <filesystem>

#include "engine/render/Camera.h"

namespace Testing {

using namespace Engine;

testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance) {
    return Near(Vec3(actual.ToVec4()), Vec3(expected.ToVec4()), tolerance);
}

DrawingWorld::DrawingWorld(glm::ivec2 size, Smoothing smoothing)
    : window({.size = size, .hidden = true}), graphics(world, smoothing) {
    graphics.drawsEveryStep = false;
    world.GetScreen().width = size.x;
    world.GetScreen().height = size.y;
    // Keeps the screen as tall as a phone in inches, whatever its size in pixels.
    world.GetScreen().dpi = static_cast<float>(size.y) / Screen::kPhoneHeightInches;
}

const Pixels& DrawingWorld::Draw() {
    graphics.Draw();
    return picture = graphics.ReadPixels();
}

Color DrawingWorld::Pixel(const Vec2& screen) const {
    // The picture's rows run from the top and `screen` from the bottom: with a height of 960, y =
    // 0 is row 959.
    return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
}

Color DrawingWorld::PixelAt(const Vec3& worldPoint) const {
    return Pixel(Ref<Camera>(Camera::Main())->WorldToScreenPoint(worldPoint));
}

void DrawingWorld::Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ContentFolder()).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    Draw().SavePng(folder / (name + ".png"));
}

}  // namespace Testing
