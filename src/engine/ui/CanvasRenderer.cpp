/*
 * Paints the graphics that the interface lists, in the order of that list, so that later ones
 * cover earlier ones.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Engine {

namespace {

// Fainter than this changes no pixel.
constexpr float kFaintestAlpha = 0.5f / 255;

}  // namespace

DrawStats CanvasRenderer::Draw(World& world) {
    painter.Begin({world.GetScreen().width, world.GetScreen().height});
    for (const PlacedGraphic& placed : world.Get<Interface>().Graphics()) {
        // An inherited alpha of 0.05 and an own one of 0.03 give 0.0015, which is below the limit.
        if (placed.alpha * placed.graphic->color.a < kFaintestAlpha) continue;
        Brush brush(painter, placed);
        placed.graphic->Draw(brush, placed.rect);
    }
    return painter.End();
}

}  // namespace Engine
