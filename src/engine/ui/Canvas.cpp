/*
 * Centres a canvas's node on the screen, scales it so that world units are pixels, and has the
 * tree below it laid out. `Refresh` starts a layout through `LayOut`, which comes back to
 * `FitToScreen` for the rectangle that the children are placed in.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

Vec2 ScreenSize() {
    // At least one pixel each way, since a size of zero would give a scale factor of zero, by
    // which `LocalRect` divides.
    return glm::max(World::Current().GetScreen().Size(), 1.0f);
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetNode().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(ScreenSize()) : 1;
}

Rect Canvas::LocalRect() const {
    // With a factor of 2, a screen of 1000 by 600 gives a rectangle from (-250, -150) to (250,
    // 150).
    const Vec2 half = ScreenSize() * 0.5f / ScaleFactor();
    return {-half, half};
}

Rect Canvas::FitToScreen() {
    Node& node = GetNode();
    const Mat4 fitted = Compose(Vec3(ScreenSize() * 0.5f, 0), kNoRotation, Vec3(ScaleFactor()));
    if (node.LocalToWorld() != fitted) {
        node.SetPosition(Vec3(fitted[3]));
        node.SetRotation(kNoRotation);
        node.SetWorldScale(Vec3(ScaleFactor()));
    }
    return LocalRect();
}

void Canvas::Refresh() {
    const bool isResized = std::exchange(laidOutRect, LocalRect()) != LocalRect();
    LayOut(GetNode(), isResized ? Search::All : Search::ActiveOnly);
}

void Canvas::OnEnable() {
    Interface::Current().Add(*this);
    Refresh();
}

void Canvas::OnDisable() {
    Interface::Current().Remove(*this);
}

}  // namespace Engine
