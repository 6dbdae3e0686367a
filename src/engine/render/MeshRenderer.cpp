#include "engine/render/MeshRenderer.h"

#include "engine/content/Schema.h"

namespace Engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetNode().LocalToWorld()) : Bounds{};
}

Geometry MeshRenderer::Prepare(const Transform&) {
    return {.mesh = mesh.get(), .model = GetNode().LocalToWorld()};
}

}  // namespace Engine
