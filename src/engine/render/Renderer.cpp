/*
 * Keeps a renderer's materials and its place in the current world's scene list. Materials may be
 * shared until an Own call swaps a slot's material for a private copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Schema.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("materials", &Renderer::materials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    return materials.empty() ? nullptr : Own(materials.front());
}

std::vector<std::shared_ptr<Material>> Renderer::OwnMaterials() {
    std::vector<std::shared_ptr<Material>> own;
    // Null slots stay in the result as null, so its indices match those of `materials`.
    for (std::size_t i = 0; i < std::min(materials.size(), SubmeshCount()); ++i)
        own.push_back(Own(materials[i]));
    return own;
}

// Takes the slot by reference, so the copy replaces the shared material there. `instances`
// remembers the copies, and a second call returns the same one. Two slots with one shared material
// get a copy each.
std::shared_ptr<Material> Renderer::Own(std::shared_ptr<Material>& material) {
    if (material && std::ranges::find(instances, material) == instances.end()) {
        material = instances.emplace_back(material->Copy());
    }
    return material;
}

void Renderer::OnEnable() {
    RenderScene::Current().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(RenderScene::Current().renderers, this);
}

void Renderer::DefaultMaterialTo(std::string_view path) {
    if (materials.empty()) SetMaterial(World::Current().GetContent().Load<Material>(path));
}

}  // namespace Engine
