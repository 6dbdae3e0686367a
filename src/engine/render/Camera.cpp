/*
 * Enabled cameras line up in the render scene, and the last in line is the main one. The
 * conversions between world and screen all go through the view's half size at one unit of depth,
 * so they agree with each other and with the projection matrix.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Schema.h"
#include "engine/render/RenderScene.h"

namespace Engine {
namespace {

// A window can be dragged down to nothing.
Vec2 HalfScreenSize() {
    // At least one pixel each way, since the sums below divide by it.
    return glm::max(World::Current().GetScreen().Size(), 1.0f) / 2.0f;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("showSky", &Camera::showSky)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Check([](const Camera& camera) {
            if (camera.fieldOfView <= 0 || camera.fieldOfView >= 180)
                return "expected a fieldOfView between 0 and 180";
            return camera.nearClip > 0 && camera.farClip > camera.nearClip
                       ? ""
                       : "expected 0 < nearClip < farClip";
        });
}

Camera* Camera::Main() {
    const auto& cameras = RenderScene::Current().cameras;
    // When the last one is disabled, the one enabled before it takes over again.
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().cameras, this);
}

void Camera::SetBackgroundColor(const Color& color) {
    backgroundColor = color;
    showSky = false;
}

Vec2 Camera::HalfViewSize() const {
    const Vec2 screen = HalfScreenSize();
    // With a fieldOfView of 90 on 1080 by 1920 pixels this is (0.5625, 1).
    return screen * (std::tan(fieldOfView * kDegToRad / 2) / screen.y);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 seen = Inverse(GetNode().Rotation()) * (world - GetNode().Position());
    // The offset runs from -1 to 1 across the screen. A point level with the camera has no place
    // on it, and gets the middle rather than a division by zero.
    const Vec2 offset =
        std::abs(seen.z) > kSamePointDistance ? Vec2(seen) / (HalfViewSize() * seen.z) : Vec2(0);
    return {(offset + 1.0f) * HalfScreenSize(), seen.z};
}

float Camera::PixelsPerUnitAt(const Vec3& world) const {
    // A step to the right keeps the depth, so the difference in x is the scale there.
    return WorldToScreenPoint(world + GetNode().Right()).x - WorldToScreenPoint(world).x;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 offset = Vec2(screen) / HalfScreenSize() - 1.0f;
    return GetNode().Position() + GetNode().Rotation() * (Vec3(offset * HalfViewSize(), 1) * screen.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec2 offset = Vec2(screen) / HalfScreenSize() - 1.0f;
    // This reaches one unit deep, not one unit long, so scaling it by nearClip ends on the near
    // plane at the screen's edges too. It is normalized only afterwards.
    const Vec3 through = GetNode().Rotation() * Vec3(offset * HalfViewSize(), 1);
    return {GetNode().Position() + through * nearClip, Normalized(through)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfViewSize();
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, half.x / half.y, nearClip, farClip) *
           glm::inverse(Compose(GetNode().Position(), GetNode().Rotation(), Vec3(1)));
}

}  // namespace Engine
