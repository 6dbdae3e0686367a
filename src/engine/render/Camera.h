// A perspective view along its node's +Z. Its sums need only the world's Screen, no GL context.
// Screen points are pixels from the bottom-left corner; their z is the distance in front of the camera.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

enum class DepthTextureMode { None, Depth };
constexpr const char* EnumNames(DepthTextureMode) {
    return "None Depth";
}

class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    // The camera that the frame is drawn from: of those enabled, the last to be. May be none.
    static Camera* Main();

    // Vertical, in degrees.
    float fieldOfView = 75;
    float nearClip = 0.05f;
    float farClip = 250;
    // The environment's sky is the background when this is set and there is one; else `backgroundColor` is.
    bool showSky = true;
    Color backgroundColor{0.55f, 0.78f, 0.98f, 1};
    // With Depth, materials that read depth get the opaque scene's as "_CameraDepthTexture".
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // Shows this colour in place of the sky.
    void SetBackgroundColor(const Color& color);

    // A point behind the camera has a negative z, and x and y mirrored through the middle of the screen.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // How many pixels a unit across the view spans at the point's depth; not above zero behind the camera.
    float PixelsPerUnitAt(const Vec3& world) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    // Half the width and height of the view, one unit in front of the camera.
    Vec2 HalfViewSize() const;
    // From the world to OpenGL's clip space. The node's scale is ignored.
    Mat4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
