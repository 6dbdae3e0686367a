// What the two outline components share. While enabled, an outline adds two materials to its renderers: a
// mask that marks the mesh's pixels in the stencil buffer, and a fill that draws the swollen mesh around
// them.
#pragma once

#include "engine/render/Renderer.h"

namespace KelvoOutline {

class MeshOutline : public Engine::Component {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    static void Describe(Engine::Schema<MeshOutline>& schema);

    Mode OutlineMode() const { return outlineMode; }
    const Engine::Color& OutlineColor() const { return outlineColor; }
    // In thousandths of the screen's height.
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineMode(Mode mode);
    void SetOutlineColor(const Engine::Color& color);
    void SetOutlineWidth(float width);

    void UpdateMaterialProperties();

protected:
    explicit MeshOutline(std::string_view fillMaterialPath) : fillMaterialPath(fillMaterialPath) {}

    // Those that still exist.
    virtual std::vector<Engine::Renderer*> Renderers() const = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemoveMaterials();

    std::string_view fillMaterialPath;
    std::shared_ptr<Engine::Material> outlineMaskMaterial;
    std::shared_ptr<Engine::Material> outlineFillMaterial;
    Mode outlineMode = Mode::OutlineAll;
    Engine::Color outlineColor;
    float outlineWidth = 0;
};

constexpr const char* EnumNames(MeshOutline::Mode) {
    return "OutlineAll OutlineVisible OutlineHidden OutlineAndSilhouette SilhouetteOnly";
}

}  // namespace KelvoOutline
