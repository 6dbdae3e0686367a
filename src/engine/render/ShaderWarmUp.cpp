/*
 * Queues draws of small quads, one for each mix of vertex arrays and shadow setting that a
 * material may meet. The calls point at the material and at this object's own meshes and bone, so
 * the materials are kept alive here and the object must stay in place.
 */
#include "engine/render/ShaderWarmUp.h"

#include "engine/render/Primitives.h"
#include "engine/render/Quads.h"

namespace Engine {

ShaderWarmUp::ShaderWarmUp() : rigid(Primitives::Quad()), skinned(Primitives::Quad()) {
    // Each vertex gives its full weight to bone 0, the one matrix that Add passes.
    skinned.boneWeights.assign(skinned.positions.size(), {{0}, {1}});
    AddQuad(quads, Vec3(0), kRight / 2.0f, kUp / 2.0f, kWhite);
}

void ShaderWarmUp::Add(const std::shared_ptr<Material>& material) {
    materials.push_back(material);
    const auto add = [&](const Geometry& geometry, bool receivesShadows) {
        calls.push_back(
            {.geometry = geometry, .material = material.get(), .receivesShadows = receivesShadows});
    };
    // Two-sided materials belong to sprites, lines and particles; the rest to models.
    if (material->cull == CullMode::Off) return add({.mesh = &quads}, false);
    add({.mesh = &rigid}, false);
    add({.mesh = &skinned, .bones = {&bone, 1}}, false);
    if (material->IsOpaque()) add({.mesh = &rigid}, true);
}

}  // namespace Engine
