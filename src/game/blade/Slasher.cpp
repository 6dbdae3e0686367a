#include "game/blade/Slasher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"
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

namespace Game {

namespace {

constexpr float kCutTimeScale = 0.5f;
constexpr float kShrinkTime = 0.25f;
constexpr int kShrinkingCutLevel = 5;

}  // namespace

Node* Slasher::PieceParent() const {
    return PlayZone::Inst->meshPool;
}

bool Slasher::TryStrike(const MeshTarget& target, ActionCode stroke) {
    const Node& root = *target.GameobjectRoot;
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
    if (!health) return true;
    health->TakeDame(Constant::Slash_Damage);
    EventCenter::TriggerEvent(EventName::EnemyPain);
    return health->value <= 0;
}

void Slasher::SlowForEnemy(const MeshTarget& target, float duration) {
    if (target.GameobjectRoot->Get<Enemy>()) Slave::Inst->SlowMotion(kCutTimeScale, duration);
}

void Slasher::PlayOwnCutFX(const MeshTarget* target, const Vec3& position) {
    if (!target || !target->OnCutFX) return;
    Node& effect = ObjectPool::Instance->GetFromPool(*target->OnCutFX, PlayZone::Inst->meshPool);
    effect.SetPosition(position);
    effect.Require<ParticleEffect>().Play();
}

void Slasher::ShrinkAway(MeshTarget& piece, float delay) {
    Tweens::Scale(*piece.GameobjectRoot, Vec3(0), kShrinkTime).SetDelay(delay).OnStart([piece = Ref(&piece)] {
        if (piece) piece->cutLevel = kShrinkingCutLevel;
    });
}

Vec3 Slasher::AwayFromCamera(const Vec3& point) {
    return Normalized(point - Player().camera->GetNode().Position());
}

}  // namespace Game
