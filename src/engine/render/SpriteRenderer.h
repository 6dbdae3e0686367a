// Draws a picture in the scene, centred in its node's XY plane and the right way round for a look along +Z.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    SpriteRenderer() { castShadows = receiveShadows = false; }

    // May be none with a material that draws a shape of its own, such as materials/ParticleGlow.
    std::shared_ptr<Texture> sprite;
    Color color;
    Vec2 size{1};
    // Turns to the camera, whatever the node's rotation.
    bool faceCamera = false;

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;

private:
    void OnCreate() override { DefaultMaterialTo("materials/Sprite"); }

    Mesh quad;
};

}  // namespace Engine
