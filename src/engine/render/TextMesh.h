// Draws outlined text in the scene, centred on its node and readable for a look along +Z.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class TextMesh : public Renderer {
public:
    static void Describe(Schema<TextMesh>& schema);

    TextMesh() { castShadows = receiveShadows = false; }

    std::string text;
    // The font size, in the node's units.
    float size = 0.2f;
    Color color;
    Color outlineColor{0.13f, 0.1f, 0.25f, 1};
    // Turns to the camera, whatever the node's rotation.
    bool faceCamera = true;

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;
    // Half the width and height of what is drawn, in the node's units.
    Vec2 HalfSize();

private:
    void OnCreate() override { DefaultMaterialTo("materials/Sprite"); }

    // The picture is painted again only when one of these changes.
    struct Look {
        std::string text;
        Color color;
        Color outlineColor;
        bool operator==(const Look&) const = default;
    };

    // Paints the picture again when the look has changed.
    void Repaint();

    Look painted;
    std::shared_ptr<Texture> picture;
    Mesh quad;
};

}  // namespace Engine
