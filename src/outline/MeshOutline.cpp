/*
 * Gives an outline its own mask and fill materials and attaches them to the renderers that the
 * derived class lists. Creation makes the pair, enabling appends it and pushes the current mode,
 * colour and width into it, and disabling takes it off again. The setters store their value first
 * and then push all the settings, so the fields hold the truth and the materials mirror them.
 */
#include "outline/MeshOutline.h"

#include "engine/content/Content.h"
#include "engine/content/Schema.h"
#include "engine/scene/World.h"

namespace KelvoOutline {

using namespace Engine;

namespace {

// Values of "_ZTest".
constexpr float kWhereVisible = 4;
constexpr float kWhereHidden = 5;
constexpr float kEverywhere = 8;

// Works on a copy, so that properties set for one outline do not show on another that uses the
// same path.
std::shared_ptr<Material> Instance(std::string_view path, std::string name) {
    std::shared_ptr<Material> material = World::Current().GetContent().Load<Material>(path)->Copy();
    material->SetAssetName(std::move(name));
    return material;
}

}  // namespace

void MeshOutline::Describe(Schema<MeshOutline>& schema) {
    schema.Field("outlineMode", &MeshOutline::outlineMode)
        .Field("outlineColor", &MeshOutline::outlineColor)
        .Field("outlineWidth", &MeshOutline::outlineWidth)
        .Copied(&MeshOutline::outlineMaskMaterial)
        .Copied(&MeshOutline::outlineFillMaterial);
}

void MeshOutline::SetOutlineMode(Mode mode) {
    outlineMode = mode;
    UpdateMaterialProperties();
}

void MeshOutline::SetOutlineColor(const Color& color) {
    outlineColor = color;
    UpdateMaterialProperties();
}

void MeshOutline::SetOutlineWidth(float width) {
    outlineWidth = width;
    UpdateMaterialProperties();
}

void MeshOutline::UpdateMaterialProperties() {
    // A setter may run before the materials exist. Its value then waits in the field until
    // OnEnable pushes it.
    if (!IsCreated() || !outlineMaskMaterial || !outlineFillMaterial) return;
    outlineFillMaterial->properties.SetColor("_OutlineColor", outlineColor);

    const auto set = [this](float maskTest, float fillTest, float width) {
        outlineMaskMaterial->properties.SetFloat("_ZTest", maskTest);
        outlineFillMaterial->properties.SetFloat("_ZTest", fillTest);
        outlineFillMaterial->properties.SetFloat("_OutlineWidth", width);
    };
    // With OutlineVisible and a width of 4, the mask gets test 8, the fill gets test 4, and
    // "_OutlineWidth" becomes 4.
    switch (outlineMode) {
        case Mode::OutlineAll: set(kEverywhere, kEverywhere, outlineWidth); break;
        case Mode::OutlineVisible: set(kEverywhere, kWhereVisible, outlineWidth); break;
        case Mode::OutlineHidden: set(kEverywhere, kWhereHidden, outlineWidth); break;
        case Mode::OutlineAndSilhouette: set(kWhereVisible, kEverywhere, outlineWidth); break;
        // Width 0 leaves the fill unswollen. The field keeps its value, so a later change of mode
        // brings the old width back.
        case Mode::SilhouetteOnly: set(kWhereVisible, kWhereHidden, 0); break;
    }
}

void MeshOutline::OnCreate() {
    // In a copy of a live object the renderers still carry the original's two materials.
    RemoveMaterials();
    // Must follow the removal, which finds the old pair through these same two fields.
    outlineMaskMaterial = Instance("Materials/OutlineMask", "OutlineMask (Instance)");
    outlineFillMaterial = Instance(fillMaterialPath, "OutlineFill (Instance)");
}

void MeshOutline::OnEnable() {
    for (Renderer* renderer : Renderers()) {
        renderer->materials.insert(renderer->materials.end(), {outlineMaskMaterial, outlineFillMaterial});
    }
    UpdateMaterialProperties();
}

void MeshOutline::OnDisable() {
    RemoveMaterials();
}

void MeshOutline::RemoveMaterials() {
    for (Renderer* renderer : Renderers()) {
        std::erase_if(renderer->materials, [this](const std::shared_ptr<Material>& material) {
            // Empty slots are kept: before creation both fields are null and would match them.
            return material && (material == outlineMaskMaterial || material == outlineFillMaterial);
        });
    }
}

}  // namespace KelvoOutline
