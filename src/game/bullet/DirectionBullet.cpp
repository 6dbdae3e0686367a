#include "game/bullet/DirectionBullet.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"
#include "game/ui/ScreenMarker.h"

namespace Game {

namespace {

// Shares of the screen's phone width, for the circle in which the arrow turns. The largest keeps the shot and
// the thrower in view, the smallest still reads at the far end of a lane.
constexpr float kArrowLargestShare = 0.18f;
constexpr float kArrowSmallestShare = 0.07f;

// The corners of the boxes round the meshes below `arrow`, in its own frame.
std::vector<Vec3> CornersOf(Node& arrow) {
    std::vector<Vec3> corners;
    const Mat4 toArrow = arrow.WorldToLocal();
    for (const MeshRenderer* renderer : arrow.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds& box = renderer->mesh->LocalBounds();
        const Mat4 toLocal = toArrow * renderer->GetNode().LocalToWorld();
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(TransformPoint(toLocal, box.Corner(corner)));
    }
    return corners;
}

}  // namespace

void DirectionBullet::Describe(Schema<DirectionBullet>& schema) {
    schema.Base<Bullet>()
        .Required("arrow", &DirectionBullet::arrow)
        .Field("fixedDirection", &DirectionBullet::fixedDirection)
        .Handler("Load", &DirectionBullet::Load);
}

void DirectionBullet::OnCreate() {
    Load();
    arrowCorners = CornersOf(*arrow);
    for (const Vec3& corner : arrowCorners) arrowRadius = std::max(arrowRadius, glm::length(Vec2(corner)));
    wishedScale = arrow->WorldScale().x;
    Bullet::OnCreate();
    PlaceArrow();
}

void DirectionBullet::OnEnable() {
    Bullet::OnEnable();
    StartPlacing();
}

void DirectionBullet::OnDisable() {
    StopPlacing();
    Bullet::OnDisable();
}

void DirectionBullet::Load() {
    direction = fixedDirection != ActionCode::Empty
                    ? fixedDirection
                    : static_cast<ActionCode>(World::Current().GetRandom().Range(1, kActionCodeCount));
    const Vec3 angles = arrow->LocalEuler();
    arrow->SetLocalEuler({angles.x, angles.y, GetArrowAngle(direction)});
}

void DirectionBullet::PlaceArrow() {
    const Camera* camera = Player().camera.Get();
    if (!camera || arrowRadius <= 0) return;
    const Vec3 right = camera->GetNode().Right();
    const Vec3 centre = GetNode().Position();
    const Vec3 seen = camera->WorldToScreenPoint(centre);
    if (seen.z <= camera->nearClip) return;
    // The arrow stays at the shot's depth, where a unit across the view is this many pixels.
    const float pixelsPerUnit = camera->PixelsPerUnitAt(centre);

    const Collider* body = GetNode().GetInChildren<Collider>();
    const Vec3 bodySize = body ? body->WorldBounds().Size() : Vec3(0);
    const float shotRadius = std::max({bodySize.x, bodySize.y, bodySize.z}) / 2;
    const float phone = World::Current().GetScreen().PhoneWidth();
    // Between the arrow and the shot, and between the arrow and the edge of the screen, as between any mark
    // and what it keeps clear of.
    const float gap = ScreenMarker::kGapShare * phone / pixelsPerUnit;
    // The circle in which the arrow turns, in pixels. It keeps to the left of the shot, where the blade
    // is not, and shrinks to the room there.
    const float room = seen.x - (shotRadius + 2 * gap) * pixelsPerUnit;
    const float wished = 2 * arrowRadius * wishedScale * pixelsPerUnit;
    const float diameter =
        std::max(std::min({wished, kArrowLargestShare * phone, room}), kArrowSmallestShare * phone);

    const float scale = diameter / 2 / pixelsPerUnit / arrowRadius;
    arrow->SetWorldScale(Vec3(scale));
    // How far the arrow reaches from its node along a direction.
    const Quat turn = arrow->Rotation();
    const auto reachAlong = [&](const Vec3& direction) {
        float reach = 0;
        for (const Vec3& corner : arrowCorners) reach = std::max(reach, glm::dot(turn * corner, direction));
        return reach * scale;
    };
    arrow->SetPosition(centre - right * (shotRadius + gap + reachAlong(right)));

    // Near the screen's left edge there is no room beside the shot: the arrow stands over it instead, where
    // it is still read with it.
    const Rect safe = World::Current().GetScreen().SafeArea();
    const std::optional<Rect> onScreen = ScreenMarker::ScreenRectOf(*arrow, *camera);
    if (onScreen && onScreen->min.x < safe.min.x + gap * pixelsPerUnit) {
        const Vec3 up = camera->GetNode().Up();
        arrow->SetPosition(centre + up * (shotRadius + gap + reachAlong(-up)));
    }
    ScreenMarker::KeepOnScreenAndClear(*arrow, *camera);
}

}  // namespace Game
