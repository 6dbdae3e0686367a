// Outlines one mesh that bones bend.
#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "outline/MeshOutline.h"

namespace KelvoOutline {

// Chooses the fill material for skinned meshes and supplies a single renderer to the base.
class SkinnedMeshOutline : public MeshOutline {
public:
    static void Describe(Engine::Schema<SkinnedMeshOutline>& schema);

    SkinnedMeshOutline() : MeshOutline("Materials/Outline_SkinnedMesh") {}

    // Its mesh is replaced on start, so later reads of it give the copy.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

private:
    void OnStart() override;
    std::vector<Engine::Renderer*> Renderers() const override;
};

}  // namespace KelvoOutline
