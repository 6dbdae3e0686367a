#include "game/blade/DynamicSlasher.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "game/blade/SwordController.h"
#include "game/level/PlayZone.h"
#include "kerfline/utility/MeshCreation.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kSlowMotionTime = 0.5f;
// A fresh piece lies right beside the blade. These, in real seconds, keep the same stroke from cutting it
// again.
constexpr float kPieceDisabledTime = 0.15f;
constexpr float kPieceCuttingTime = 0.25f;
constexpr float kPieceLifeTime = 2;
constexpr float kRestingImpulse = 0.5f;
constexpr float kImpulsePerBladeSpeed = 0.25f;

void AfterRealSeconds(Object& owner, float seconds, std::function<void()> call) {
    Tweens::MakeSequence(owner).AppendInterval(seconds).SetRealTime().OnComplete(std::move(call));
}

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
    if (swordController && swordController->IsReturning()) return;
    const Collider& collider = *data.At<Ref<Collider>>(Payload::kCollider);
    MeshTarget* target = collider.GetNode().Get<MeshTarget>();
    const Vec3 point = collider.ClosestPoint(sword->Position());
    if (target) {
        if (TryStrike(*target, GetActionCode())) {
            OnHit(*target, point);
        } else {
            PlayCutFX(target, point);
        }
    }
    if (TryReverse(collider)) PlayCutFX(target, point);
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
    Cut(target, point, normal, {}, std::bind_front(&DynamicSlasher::OnCreated, this));
}

void DynamicSlasher::PlayCutFX(const MeshTarget* target, const Vec3& position) const {
    Node& flash = Instantiate(laserFlash, &PlayZone::Inst->GetNode());
    flash.SetPosition(position);
    flash.SetRotation(LookRotation(sword->Forward(), sword->Right()));
    PlayOwnCutFX(target, position);
}

void DynamicSlasher::OnCreated(const Kerfline::Info& info, const Kerfline::MeshCreationData& cData) {
    Kerfline::MeshCreation::TranslateCreatedObjects(info, cData.CreatedObjects, cData.CreatedTargets,
                                                    Separation);
    for (MeshTarget* piece : cData.CreatedTargets) {
        if (!piece) continue;
        ApplyForce(*piece);
        DestroyAfter(*piece);
    }
}

void DynamicSlasher::ApplyForce(MeshTarget& piece) const {
    piece.SetEnabled(false);
    AfterRealSeconds(piece, kPieceDisabledTime, [&piece] { piece.SetEnabled(true); });

    Node& root = *piece.GameobjectRoot;
    if (RigidBody* body = root.Get<RigidBody>()) {
        // Applied far from the piece, at the world's origin, it also sets the piece spinning.
        body->AddImpulseAt(ImpulseAt(root.Position()), Vec3(0));
        return;
    }
    // A ragdoll's body is its parts. Each flies as a plain piece would, whatever its mass.
    for (RigidBody* part : root.GetAllInChildren<RigidBody>()) {
        part->AddImpulse(ImpulseAt(part->GetNode().Position()) * part->mass);
    }
}

Vec3 DynamicSlasher::ImpulseAt(const Vec3& position) const {
    const Vec3 away = AwayFromCamera(position);
    const float swing = kImpulsePerBladeSpeed * glm::length(swordController->velocity);
    return kRestingImpulse * away + swing * (2.0f * away - sword->Up());
}

void DynamicSlasher::DestroyAfter(MeshTarget& piece) const {
    Instantiate(smokeFx, &piece.GetNode());
    piece.cutting = true;
    AfterRealSeconds(piece, kPieceCuttingTime, [&piece] { piece.cutting = false; });
    ShrinkAway(piece, kPieceLifeTime);
}

}  // namespace Game
