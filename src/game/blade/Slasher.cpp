/*
 * Holds the steps that slashers combine into a blow and its aftermath. TryStrike decides whether a
 * stroke gets through, Wound whether the target is now to be cut, and TreatPieces handles what the
 * cut made. Targets are judged by components on their GameobjectRoot, and results are announced
 * through EventCenter. Timers that protect fresh pieces run in real time, while the wait before
 * shrinking runs in scaled time.
 */
#include "game/blade/Slasher.h"

#include "engine/content/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "game/blade/ClearOfCamera.h"
#include "game/bullet/DirectionBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/character/Character.h"
#include "game/character/Health.h"
#include "game/effects/ObjectPool.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/level/PlayZone.h"
#include "game/obstacle/Chest.h"
#include "kerfline/utility/MeshCreation.h"

namespace Game {

namespace {

constexpr float kCutTimeScale = 0.5f;
constexpr float kShrinkTime = 0.25f;
constexpr int kShrinkingCutLevel = 5;

// Real time keeps the slow motion of a kill from stretching the wait. Callers pass as owner the
// piece that the callback changes.
void AfterRealSeconds(Object& owner, float seconds, std::function<void()> call) {
    Tweens::MakeSequence(owner).AppendInterval(seconds).SetRealTime().OnComplete(std::move(call));
}

}  // namespace

Node* Slasher::PieceParent() const {
    return PlayZone::Inst->meshPool;
}

// Has side effects, so call it once for each blow: asking again would open the chest or ring
// again.
bool Slasher::TryStrike(const MeshTarget& target, ActionCode stroke) {
    const Node& root = *target.GameobjectRoot;
    // A target that is neither a directed bullet nor a chest accepts every stroke.
    bool getsThrough = true;
    if (const auto* bullet = root.Get<DirectionBullet>()) {
        getsThrough = stroke == bullet->direction;
    } else if (auto* chest = root.Get<Chest>()) {
        getsThrough = stroke == chest->actionCode;
        if (getsThrough) chest->OnOpen();
    }
    if (!getsThrough) EventCenter::TriggerEvent(EventName::MetalBlock);
    return getsThrough;
}

bool Slasher::TryReverse(const Collider& collider) {
    // Looked up on the collider's own node, not on a target's root as in TryStrike.
    auto* bullet = collider.GetNode().Get<ReverseBullet>();
    if (!bullet) return false;
    EventCenter::TriggerEvent(EventName::MetalBlock);
    bullet->Reverse();
    return true;
}

void Slasher::RaiseImpact(const MeshTarget& target) {
    EventCenter::TriggerEvent(target.GameobjectRoot->tag == Constant::TagBullet ? EventName::MetalBreak
                                                                                : EventName::SlashImpact);
}

bool Slasher::Wound(const MeshTarget& target) {
    Health* health = target.GameobjectRoot->Get<Health>();
    // Things without health are cut by the first blow, with no damage and no EnemyPain event.
    if (!health) return true;
    health->TakeDame(Constant::Slash_Damage);
    EventCenter::TriggerEvent(EventName::EnemyPain);
    // Read after the damage, so the killing blow itself leads to the cut; exactly 0 counts as
    // dead.
    return health->value <= 0;
}

void Slasher::SlowForEnemy(const MeshTarget& target, float duration) {
    if (target.GameobjectRoot->Get<Enemy>()) Slave::Inst->SlowMotion(kCutTimeScale, duration);
}

void Slasher::PlayOwnCutFX(const MeshTarget* target, const Vec3& position) {
    if (!target || !target->OnCutFX) return;
    // The effect is pooled, so it has to be placed and started again on every use.
    Node& effect = ObjectPool::Instance->GetFromPool(*target->OnCutFX, PlayZone::Inst->meshPool);
    effect.SetPosition(position);
    effect.Require<ParticleEffect>().Play();
}

void Slasher::TreatPieces(const Kerfline::Info& info, const Kerfline::MeshCreationData& data,
                          const PieceCare& care) const {
    // Comes before the loop because Throw works out its impulse from the position of each piece's
    // root.
    Kerfline::MeshCreation::TranslateCreatedObjects(info, data.CreatedObjects, data.CreatedTargets,
                                                    Separation);
    for (MeshTarget* piece : data.CreatedTargets) {
        // A piece too small to be built.
        if (!piece) continue;
        // This wait and the one in Protect start together and do not add up. With disabledTime 0.1
        // and cuttingTime 0.3, the target is off until 0.1 and marked as being cut until 0.3, so
        // cuttingTime only adds protection when it is the longer.
        if (care.disabledTime > 0) {
            piece->SetEnabled(false);
            AfterRealSeconds(*piece, care.disabledTime, [piece] { piece->SetEnabled(true); });
        }
        Throw(*piece);
        if (care.smoke) Instantiate(care.smoke, &piece->GetNode());
        Protect(*piece, care);
        ShrinkAway(*piece, care.lifeTime);
    }
}

void Slasher::Throw(const MeshTarget& piece) const {
    // A ragdoll has no body of its own, and drops limp.
    Node& root = *piece.GameobjectRoot;
    if (RigidBody* body = root.Get<RigidBody>())
        body->AddImpulseAt(PieceImpulse(piece, root.Position()), Vec3(0));
}

void Slasher::Protect(MeshTarget& piece, const PieceCare& care) {
    if (care.cuttingTime <= 0) return;
    piece.cutting = true;
    AfterRealSeconds(piece, care.cuttingTime, [&piece] { piece.cutting = false; });
}

void Slasher::ShrinkAway(MeshTarget& piece, float delay) {
    Node& root = *piece.GameobjectRoot;
    // A thing that kept clear of the camera before it was cut hands that on to its pieces.
    ClearOfCamera* copied = root.Get<ClearOfCamera>();
    // Reuses a component that is already there, so a piece does not end up with two.
    auto& clearance = copied ? *copied : root.Add<ClearOfCamera>();
    // Replaces any callback already set, so that shrinking marks this piece. The reference is
    // tested because the piece may be gone by then.
    clearance.onShrink = [piece = Ref(&piece)] {
        // Level 5 lies above kDeepestCutLevel, which is what makes SlashBehaviour::OnCut turn the
        // piece away.
        if (piece) piece->cutLevel = kShrinkingCutLevel;
    };
    // The mark is set when the delay ends, not when the tween is made, so the piece stays cuttable
    // until then. With a delay of 1 it shrinks from 1 to 1.25 scaled seconds.
    Tweens::Scale(root, Vec3(0), kShrinkTime).SetDelay(delay).OnStart([clearance = Ref(&clearance)] {
        if (!clearance) return;
        clearance->onShrink();
        clearance->SetEnabled(false);
    });
}

Vec3 Slasher::AwayFromCamera(const Vec3& point) {
    // Normalizing removes the distance, so a far piece is not thrown harder than a near one.
    return Normalized(point - Player().camera->GetNode().Position());
}

}  // namespace Game
