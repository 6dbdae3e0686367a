// A TestWorld that can draw, with no display. Steps draw nothing; `Draw` does, and keeps the picture.
#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/TestWorld.h"

namespace Testing {

// Compares red, green and blue.
testing::AssertionResult Near(const Engine::Color& actual, const Engine::Color& expected,
                              float tolerance = 0.03f);

class DrawingWorld : public TestWorld {
protected:
    explicit DrawingWorld(glm::ivec2 size = {540, 960},
                          Engine::Smoothing smoothing = Engine::Smoothing::Automatic);

    // Draws the world as it is, without stepping it.
    const Engine::Pixels& Draw();
    // Of the last Draw, in pixels from the bottom-left corner.
    Engine::Color Pixel(const Engine::Vec2& screen) const;
    // Of the last Draw, where the main camera sees this point.
    Engine::Color PixelAt(const Engine::Vec3& worldPoint) const;
    // Draws, and writes NAME.png into the folder "shots" of the build.
    void Screenshot(const std::string& name);

    Engine::Window window;
    // Set `graphics.overlay` to draw an interface too.
    Engine::Graphics graphics;

private:
    Engine::Pixels picture;
};

}  // namespace Testing
