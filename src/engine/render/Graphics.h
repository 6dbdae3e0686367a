// Draws a world's frames into the window whose GL context is current: shadows, the 3D scene, then the
// overlay. The context and the world must both outlive it.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/DrawStats.h"
#include "engine/render/Texture.h"

namespace Engine {

class World;

// How the edges of the 3D scene are smoothed.
enum class Smoothing {
    // Multisample on a GPU, where it is nearly free; EdgeFilter when the driver draws in software.
    Automatic,
    Off,
    EdgeFilter,
    Multisample,
};

class Graphics {
public:
    // The engine's types must be registered. Throws ContentError when its own materials cannot be loaded.
    explicit Graphics(World& world, Smoothing smoothing = Smoothing::Automatic);
    ~Graphics();

    // Called last in each frame, with the window's framebuffer bound and blending, culling and all tests off.
    std::function<DrawStats()> overlay;
    // Whether each step of the world draws. Tools that want only some frames turn it off and call Draw.
    bool drawsEveryStep = true;

    // Has the shaders of all materials in a content folder compiled, one in each of the coming frames, so
    // that none holds up the game when it is first needed. Throws ContentError.
    void WarmUp(std::string_view folder);

    // Draws the world as it is now, at the size of its Screen.
    void Draw();
    // Of the last frame drawn: all passes, and the overlay.
    const DrawStats& Stats() const { return stats; }

    // The last frame drawn. Once the window has presented it, it can no longer be read.
    Pixels ReadPixels() const;
    // Throws std::runtime_error naming the file.
    void SavePng(const std::string& file) const { ReadPixels().SavePng(file); }

private:
    class Pipeline;

    World& world;
    std::unique_ptr<Pipeline> pipeline;
    DrawStats stats;
};

}  // namespace Engine
