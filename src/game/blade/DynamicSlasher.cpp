#include "game/blade/DynamicSlasher.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/blade/SwordController.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kSlowMotionTime = 0.5f;
// How far into what it grazes a blade cuts, as a share of its size.
constexpr float kGrazeDepthShare = 0.25f;
// In real seconds: they keep the same stroke from cutting a fresh piece again.
constexpr float kPieceDisabledTime = 0.15f;
constexpr float kPieceCuttingTime = 0.25f;
constexpr float kPieceLifeTime = 2;
constexpr float kRestingImpulse = 0.5f;
constexpr float kImpulsePerBladeSpeed = 0.25f;
// The runner goes on towards what it has cut, so pieces are also thrown off its way, the faster the faster
// it goes.
constexpr float kClearingImpulsePerRunSpeed = 0.7f;

}  // namespace

void DynamicSlasher::Describe(Schema<DynamicSlasher>& schema) {
    schema.Base<Slasher>()
        .Required("sword", &DynamicSlasher::sword)
        .Field("swordController", &DynamicSlasher::swordController)
        .Required("smokeFx", &DynamicSlasher::smokeFx)
        .Required("laserFlash", &DynamicSlasher::laserFlash);
}

void DynamicSlasher::OnEnable() {
    Slasher::OnEnable();
    // Where the eyes were before the blade was put away says nothing of how they move now.
    lastCamera.reset();
    // Now, so that the first cut does not pay for starting threads.
    if (UseAsync) InitializeWorker();
    EventCenter::RegisterEvent<&DynamicSlasher::TriggerSlash>(EventName::TriggerSlash, *this);
}

// The cutter's own disable step is left out on purpose: its workers stay for when the blade is back.
void DynamicSlasher::OnDisable() {
    EventCenter::UnregisterEvent<&DynamicSlasher::TriggerSlash>(EventName::TriggerSlash, *this);
}

ActionCode DynamicSlasher::GetActionCode() const {
    const float z = swordController->swordEndAngle.z;
    if (std::isnan(z)) return ActionCode::Empty;
    if (z >= 157.5f || z <= -157.5f) return ActionCode::B_to_T;
    if (z >= 112.5f) return ActionCode::BL_to_TR;
    if (z >= 67.5f) return ActionCode::L_to_R;
    if (z >= 22.5f) return ActionCode::TL_to_BR;
    if (z >= -22.5f) return ActionCode::T_to_B;
    if (z >= -67.5f) return ActionCode::TR_to_BL;
    if (z >= -112.5f) return ActionCode::R_to_L;
    return ActionCode::BR_to_TL;
}

void DynamicSlasher::TriggerSlash(EventName, const Payload& data) {
    if (!SwordController::CanSwing() || (swordController && !swordController->IsStriking())) return;
    const Collider& collider = *data.At<Ref<Collider>>(Payload::kCollider);
    MeshTarget* target = collider.GetNode().Get<MeshTarget>();
    const Vec3 point = PointOfBladeAt(collider, target);
    if (target) {
        if (TryStrike(*target, GetActionCode())) {
            OnHit(*target, point);
        } else {
            PlayCutFX(target, point);
        }
    }
    if (TryReverse(collider)) PlayCutFX(target, point);
}

// The cut's plane holds the blade, so it goes through the point of the blade's middle line nearest what was
// struck. A blade that only grazes a thing, or touches the box round it beyond its model, still cuts into it:
// the point is kept off the sides of what is drawn, where the plane would miss it or only touch it.
Vec3 DynamicSlasher::PointOfBladeAt(const Collider& collider, const MeshTarget* target) const {
    // Only the model that is cut counts: effects and marks drawn beside it reach further.
    const Renderer* model = target ? target->Renderer() : nullptr;
    const Bounds bounds = model ? model->WorldBounds() : collider.WorldBounds();
    const auto* hitbox = sword->Get<BoxCollider>();
    const float reach = hitbox ? hitbox->center.z + hitbox->size.z / 2 : kInfinity;
    const Vec3 grip = sword->Position();
    const float along = glm::dot(bounds.Center() - grip, sword->Forward());
    const Vec3 onBlade = grip + sword->Forward() * std::clamp(along, 0.0f, reach);
    const Vec3 inside = bounds.Size() * (kGrazeDepthShare / 2);
    return glm::clamp(onBlade, bounds.min + inside, bounds.max - inside);
}

void DynamicSlasher::OnHit(MeshTarget& target, const Vec3& point) {
    RaiseImpact(target);
    if (Wound(target)) OnCut(target, point, sword->Right());
}

void DynamicSlasher::Slash(const Vec3& normal, MeshTarget& target, const Vec3& point) {
    PlayCutFX(&target, point);
    OnCut(target, point, normal);
}

void DynamicSlasher::OnCut(MeshTarget& target, const Vec3& point, const Vec3& normal) {
    if (target.cutting || target.cutLevel > kDeepestCutLevel) return;
    SlowForEnemy(target, kSlowMotionTime);

    // The flash lies along the stroke even when the blade has not quite rolled round to it.
    const Quat rotation = sword->LocalRotation();
    sword->SetLocalEuler(swordController->swordEndAngle);
    PlayCutFX(&target, point);
    sword->SetLocalRotation(rotation);
    Cut(target, point, normal, std::bind_front(&DynamicSlasher::CutAgainIfRefused, this),
        std::bind_front(&DynamicSlasher::OnCreated, this));
}

// What the blade has struck down must fall apart. The cutter refuses a few planes, where rounding leaves a
// section it cannot close, and misses a model that the plane only touches; the same stroke then cuts through
// the model's middle, which is a plane of another kind.
void DynamicSlasher::CutAgainIfRefused(bool success, const Kerfline::Info& info) {
    MeshTarget* target = info.MeshTarget;
    if (success || !target || !target->IsActiveAndEnabled()) return;
    const Renderer* model = target->Renderer();
    if (!model) return;
    // The second try hears nothing back, so it is not tried again.
    Cut(*target, model->WorldBounds().Center(), info.Plane.WorldNormal(), {},
        std::bind_front(&DynamicSlasher::OnCreated, this));
}

void DynamicSlasher::PlayCutFX(const MeshTarget* target, const Vec3& position) const {
    Node& flash = Instantiate(laserFlash, &PlayZone::Inst->GetNode());
    flash.SetPosition(position);
    flash.SetRotation(LookRotation(sword->Forward(), sword->Right()));
    PlayOwnCutFX(target, position);
}

void DynamicSlasher::OnCreated(const Kerfline::Info& info, const Kerfline::MeshCreationData& cData) {
    TreatPieces(info, cData,
                {.lifeTime = kPieceLifeTime,
                 .disabledTime = kPieceDisabledTime,
                 .cuttingTime = kPieceCuttingTime,
                 .smoke = smokeFx});
}

// Away from the camera, and harder the faster the blade moves; and off to the side, out of the runner's way.
Vec3 DynamicSlasher::PieceImpulse(const MeshTarget&, const Vec3& position) const {
    const Vec3 away = AwayFromCamera(position);
    const float swing = kImpulsePerBladeSpeed * glm::length(swordController->velocity);
    const Vec3 run = Horizontal(cameraVelocity);
    const Vec3 ahead = Normalized(run);
    const Vec3 aside = Normalized(Horizontal(away - glm::dot(away, ahead) * ahead));
    return kRestingImpulse * away + swing * (2.0f * away - sword->Up()) +
           kClearingImpulsePerRunSpeed * glm::length(run) * aside;
}

void DynamicSlasher::OnLateUpdate() {
    if (!PlayZone::Inst || !Player().camera) return;
    const Vec3 camera = Player().camera->GetNode().Position();
    const float delta = Time::Delta();
    // A level's start puts the runner somewhere else at once, which is no run.
    const bool ran = lastCamera && glm::distance(camera, *lastCamera) <= Physics::kTeleportDistance;
    if (delta > 0) cameraVelocity = ran ? (camera - *lastCamera) / delta : Vec3(0);
    lastCamera = camera;
}

}  // namespace Game
