/*
 * Swaps the renderer's mesh on start for a pooled copy with averaged normals in its tangents, and
 * gives the base that one renderer.
 */
#include "outline/SkinnedMeshOutline.h"

#include "engine/content/Schema.h"
#include "outline/SmoothMeshManager.h"

namespace KelvoOutline {

using namespace Engine;

void SkinnedMeshOutline::Describe(Schema<SkinnedMeshOutline>& schema) {
    schema.Base<MeshOutline>().Required("skinnedMeshRenderer", &SkinnedMeshOutline::skinnedMeshRenderer);
}

void SkinnedMeshOutline::OnStart() {
    if (!skinnedMeshRenderer || !skinnedMeshRenderer->mesh) return;
    skinnedMeshRenderer->mesh = SmoothMeshManager::CreateOrGetAsSkinnedMesh(skinnedMeshRenderer->mesh);
}

std::vector<Renderer*> SkinnedMeshOutline::Renderers() const {
    // With the renderer gone the list is empty, so adding or removing materials does nothing.
    if (!skinnedMeshRenderer) return {};
    return {skinnedMeshRenderer.Get()};
}

}  // namespace KelvoOutline
