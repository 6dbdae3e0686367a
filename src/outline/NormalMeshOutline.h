// Outlines rigid meshes.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "outline/MeshOutline.h"

namespace KelvoOutline {

// Chooses the fill material for rigid meshes and may cover several renderers at once; the base
// adds and removes the materials.
class NormalMeshOutline : public MeshOutline {
public:
    static void Describe(Engine::Schema<NormalMeshOutline>& schema);

    NormalMeshOutline() : MeshOutline("Materials/Outline_NormalMesh") {}

    // Dead entries may stay in the list, since both users skip them.
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;

private:
    void OnStart() override;
    std::vector<Engine::Renderer*> Renderers() const override;
};

}  // namespace KelvoOutline
