// Draws a line through points, as a ribbon that turns to face the camera.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    LineRenderer() { castShadows = receiveShadows = false; }

    // With fewer than two, nothing is drawn.
    std::vector<Vec3> points;
    // Otherwise the points are in the node's space.
    bool worldSpace = true;
    // In world units.
    float width = 0.02f;
    Color color;

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;

private:
    void OnCreate() override { DefaultMaterialTo("materials/Line"); }
    Vec3 WorldPoint(std::size_t index) const;

    Mesh ribbon;
};

}  // namespace Engine
