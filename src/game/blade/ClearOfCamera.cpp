#include "game/blade/ClearOfCamera.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Game {

namespace {

// Nearer to the camera's plane than this, a corner is taken to be round the camera.
constexpr float kNearestDepth = 0.05f;
// A shove sends a piece aside about as fast as the camera comes, and lifts it off the ground.
constexpr float kShoveShare = 1;
constexpr float kShoveLift = 1;

std::array<Vec3, 8> CornersOf(const Bounds& box, const Mat4& toWorld) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = TransformPoint(toWorld, box.Corner(i));
    return corners;
}

// A plain mesh's own box turns with it; a skinned one is boxed in the world, about its bones.
std::array<Vec3, 8> CornersOf(const Renderer& renderer) {
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer); plain && plain->mesh) {
        return CornersOf(plain->mesh->LocalBounds(), plain->GetNode().LocalToWorld());
    }
    return CornersOf(renderer.WorldBounds(), Mat4(1));
}

}  // namespace

void ClearOfCamera::Describe(Schema<ClearOfCamera>&) {}

float ClearOfCamera::Coverage(const Camera& camera, bool standing, const Vec3& offset) const {
    const Node& eye = camera.GetNode();
    const Quat toView = Inverse(eye.Rotation());
    const Vec3 from = eye.Position() + offset;
    const Vec2 halfView = camera.HalfViewSize();
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) {
        if (renderer->WorldBounds().IsEmpty()) continue;
        for (const Vec3& corner : CornersOf(*renderer)) {
            const Vec3 seen = toView * (corner - from);
            if (seen.z < kNearestDepth) return 1;
            const Vec2 onScreen = Vec2(seen) / (halfView * seen.z);
            low = glm::min(low, onScreen);
            high = glm::max(high, onScreen);
        }
    }
    // A standing thing's trigger may reach beyond what it draws, and the camera is not to go into that
    // either.
    if (standing) {
        for (const Collider* collider : GetNode().GetAllInChildren<Collider>()) {
            if (!collider->IsEnabled()) continue;
            for (const Vec3& corner : CornersOf(collider->WorldBounds(), Mat4(1))) {
                if ((toView * (corner - from)).z < kNearestDepth) return 1;
            }
        }
    }
    const Vec2 size = glm::clamp(high, -1.0f, 1.0f) - glm::clamp(low, -1.0f, 1.0f);
    return size.x > 0 && size.y > 0 ? size.x * size.y / 4 : 0;
}

std::vector<RigidBody*> ClearOfCamera::Bodies() const {
    if (RigidBody* body = GetNode().Get<RigidBody>()) return {body};
    // A ragdoll's parts.
    return GetNode().GetAllInChildren<RigidBody>();
}

bool ClearOfCamera::IsStanding() const {
    const std::vector<RigidBody*> bodies = Bodies();
    return !bodies.empty() && std::ranges::all_of(bodies, &RigidBody::isKinematic);
}

Vec3 ClearOfCamera::PieceVelocity() {
    Vec3 sum(0);
    const std::vector<RigidBody*> bodies = Bodies();
    for (const RigidBody* body : bodies) sum += body->velocity;
    return bodies.empty() ? sum : sum / static_cast<float>(bodies.size());
}

Vec3 ClearOfCamera::Centre() {
    Bounds bounds;
    for (const Renderer* renderer : GetNode().GetAllInChildren<Renderer>())
        bounds.Add(renderer->WorldBounds());
    return bounds.IsEmpty() ? GetNode().Position() : bounds.Center();
}

void ClearOfCamera::OnLateUpdate() {
    const Camera* camera = PlayZone::Inst ? Player().camera.Get() : nullptr;
    if (!camera) return;
    const Vec3 position = camera->GetNode().Position();
    const float delta = Time::Delta();
    const std::optional<Vec3> last = std::exchange(lastCamera, position);
    // A fresh piece has not had its throw yet.
    if (!last || delta <= 0) return;
    // How the camera moves with respect to the piece.
    const Vec3 velocity = (position - *last) / delta - PieceVelocity();

    // Thrown pieces that fly off are left alone. One that the camera comes upon is shoved aside, as the
    // runner would; one that fills the view, or that the camera is about to be inside, shrinks away.
    const bool standing = IsStanding();
    const float now = Coverage(*camera, standing);
    // What stands still has shrunk away by the time that the camera would reach it.
    const float foresight = standing ? 2 * kShrinkTime : kShrinkTime;
    const float soon = Coverage(*camera, standing, velocity * foresight);
    if (soon >= 1 || now > kFillsTheView) {
        Shrink(standing);
    } else if (!shoved && soon > kMostOfTheView && soon > now) {
        shoved = true;
        ShoveAside(position, velocity);
    }
}

void ClearOfCamera::ShoveAside(const Vec3& camera, const Vec3& approach) {
    const Vec3 way = Normalized(Horizontal(approach));
    const Vec3 offset = Horizontal(Centre() - camera);
    const Vec3 aside = Normalized(offset - glm::dot(offset, way) * way);
    const Vec3 change = aside * (glm::length(Horizontal(approach)) * kShoveShare) + kUp * kShoveLift;
    for (RigidBody* body : Bodies()) body->AddImpulse(change * body->mass);
}

void ClearOfCamera::Shrink(bool standing) {
    Node& piece = GetNode();
    // What still stands is no longer there to be met as it goes.
    if (standing) {
        for (Collider* collider : piece.GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }
    Tweens::Kill(piece);
    Tweens::Scale(piece, Vec3(0), kShrinkTime);
    if (onShrink) onShrink();
    SetEnabled(false);
}

}  // namespace Game
