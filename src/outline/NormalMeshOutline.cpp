/*
 * Swaps the listed renderers' meshes on start for pooled copies that carry averaged normals, and
 * hands the base the renderers that still exist.
 */
#include "outline/NormalMeshOutline.h"

#include "engine/content/Schema.h"
#include "outline/SmoothMeshManager.h"

namespace KelvoOutline {

using namespace Engine;

void NormalMeshOutline::Describe(Schema<NormalMeshOutline>& schema) {
    schema.Base<MeshOutline>().Required("meshRenderers", &NormalMeshOutline::meshRenderers);
}

void NormalMeshOutline::OnStart() {
    for (MeshRenderer* renderer : meshRenderers) {
        // A dead reference or a renderer without a mesh is passed over, so the rest are still
        // prepared.
        if (renderer && renderer->mesh)
            renderer->mesh = SmoothMeshManager::CreateOrGetAsNormalMesh(renderer->mesh);
    }
}

std::vector<Renderer*> NormalMeshOutline::Renderers() const {
    std::vector<Renderer*> renderers;
    for (MeshRenderer* renderer : meshRenderers) {
        if (renderer) renderers.push_back(renderer);
    }
    return renderers;
}

}  // namespace KelvoOutline
