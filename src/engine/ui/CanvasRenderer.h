// Draws the world's canvases into the bound framebuffer. It lives and dies with a GL context current.
#pragma once

#include "engine/render/overlay/Painter.h"

namespace Engine {

class World;

class CanvasRenderer {
public:
    DrawStats Draw(World& world);

private:
    Painter painter;
};

}  // namespace Engine
