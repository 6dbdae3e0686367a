/*
 * Sets the depth-writing property and the queue of a renderer's materials together, so that the
 * two stay matched.
 */
#include "runtime/utils/RendererExtensions.h"

#include "engine/render/Renderer.h"

namespace Zamtor::Runtime::RendererExtensions {

using namespace Engine;

namespace {

constexpr int kQueueWithoutDepth = Material::kTransparentQueue + 100;

void SetZWrite(Renderer& renderer, bool writes, int queue) {
    for (const auto& material : renderer.OwnMaterials()) {
        // Empty material slots are passed over, and a material without "_Color" keeps both its
        // depth setting and its queue.
        if (!material || !material->properties.Has("_Color")) continue;
        material->properties.SetFloat("_ZWrite", writes ? 1 : 0);
        material->queue = queue;
    }
}

}  // namespace

void EnableZWrite(Renderer& renderer) {
    SetZWrite(renderer, true, Material::kTransparentQueue);
}

void DisableZWrite(Renderer& renderer) {
    SetZWrite(renderer, false, kQueueWithoutDepth);
}

}  // namespace Zamtor::Runtime::RendererExtensions
