// Draws a rigid mesh where its node is.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    // Shared with whoever else draws it; may be none.
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;

private:
    std::size_t SubmeshCount() const override { return mesh ? mesh->submeshes.size() : 0; }
};

}  // namespace Engine
