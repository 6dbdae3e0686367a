/*
 * Carries out slashes given as a direction or an angle. A slash rolls this node and opens the
 * hitbox; the colliders caught come back through OnTriggerTarget, which checks the stroke, deals
 * the damage and cuts what is dead or has no health. The new pieces return through OnCreated to
 * the shared care in Slasher, which asks PieceImpulse how to throw them.
 */
#include "game/blade/SlashBehaviour.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "game/character/Health.h"

namespace Game {

namespace {

constexpr float kSlowMotionTime = 0.3f;
constexpr float kPieceLifeTime = 1;
constexpr float kGentleImpulse = 0.75f;
// For pieces that can be cut no further, which are flung out of the way.
constexpr float kStrongImpulse = 5;
constexpr float kUpwardShare = 0.5f;

}  // namespace

void SlashBehaviour::Describe(Schema<SlashBehaviour>& schema) {
    schema.Base<Slasher>()
        .Required("hitboxTrigger", &SlashBehaviour::hitboxTrigger)
        .Handler("Slash", &SlashBehaviour::SlashTowards)
        .Handler("SlashAtAngle", static_cast<void (SlashBehaviour::*)(float)>(&SlashBehaviour::Slash));
}

float SlashBehaviour::GetZAngle(ActionCode code) {
    switch (code) {
        // At 90 degrees the left axis is (-cos 90, -sin 90) = (0, -1), straight down.
        case ActionCode::T_to_B: return 90;
        case ActionCode::B_to_T: return -90;
        case ActionCode::TL_to_BR: return 135;
        case ActionCode::L_to_R: return 180;
        case ActionCode::BL_to_TR: return -135;
        case ActionCode::TR_to_BL: return 45;
        case ActionCode::BR_to_TL: return -45;
        // With no roll the left axis points left; a code not listed above gets this too.
        default: return 0;
    }
}

void SlashBehaviour::Slash(const ActionInfo& action) {
    // Stored before the hitbox opens, because OnTriggerTarget judges contacts by this code.
    actionInfo = action;
    Slash(GetZAngle(action.code));
}

void SlashBehaviour::Slash(float angle) {
    Roll(angle);
    StartRoutine(OpenHitbox());
}

void SlashBehaviour::Slash(float angle, MeshTarget& target) {
    Roll(angle);
    // This path skips TryStrike and Wound, so neither a wrong direction nor remaining health
    // prevents the cut.
    OnPlayCutFX(&target);
    OnCut(target, target.GetNode().Position());
}

void SlashBehaviour::Roll(float angle) {
    const Vec3 euler = GetNode().Euler();
    GetNode().SetEuler({euler.x, euler.y, angle});
}

Routine SlashBehaviour::OpenHitbox() {
    hitboxTrigger->SetActive(true);
    // The hitbox has to stay active across a physics step, or no contacts would be found.
    co_await PhysicsStep();
    hitboxTrigger->SetActive(false);
}

void SlashBehaviour::OnTriggerTarget(const Collider& collider) {
    MeshTarget* target = collider.GetNode().Get<MeshTarget>();
    if (target) {
        if (TryStrike(*target, actionInfo.code)) {
            OnHit(*target, collider.ClosestPoint(GetNode().Position()));
        } else {
            OnPlayCutFX(target);
        }
    }
    // Checked apart from the strike, since a reversible shot need not have a MeshTarget; the
    // effect call accepts null.
    if (TryReverse(collider)) OnPlayCutFX(target);
}

void SlashBehaviour::OnHit(MeshTarget& target, const Vec3& point) {
    RaiseImpact(target);
    if (target.GameobjectRoot->Get<Health>()) OnPlayCutFX(&target);
    if (Wound(target)) OnCut(target, point);
}

void SlashBehaviour::OnCut(MeshTarget& target, const Vec3& worldPosition) {
    // Levels up to 2 are still cut and 3 is not. The level 5 that ShrinkAway sets is refused here
    // as well.
    if (target.cutLevel > kDeepestCutLevel) return;
    SlowForEnemy(target, kSlowMotionTime);
    Cut(target, worldPosition, GetNode().Up(), {}, std::bind_front(&SlashBehaviour::OnCreated, this));
}

void SlashBehaviour::OnPlayCutFX(const MeshTarget* target) {
    if (target) PlayOwnCutFX(target, target->GetNode().Position());
}

void SlashBehaviour::OnCreated(const Kerfline::Info& info, const Kerfline::MeshCreationData& cData) {
    // The other care settings stay at zero, so pieces can be cut again at once and carry no smoke.
    TreatPieces(info, cData, {.lifeTime = kPieceLifeTime});
}

// Level with the ground away from the camera, and up; hard for pieces that can be cut no further.
Vec3 SlashBehaviour::PieceImpulse(const MeshTarget& piece, const Vec3& position) const {
    // The upward share is scaled too: 0.5 * 0.75 = 0.375 for a gentle throw, 0.5 * 5 = 2.5 for a
    // strong one.
    const Vec3 direction = Horizontal(AwayFromCamera(position)) + kUp * kUpwardShare;
    const float strength = piece.cutLevel <= kDeepestCutLevel ? kGentleImpulse : kStrongImpulse;
    return direction * strength;
}

}  // namespace Game
