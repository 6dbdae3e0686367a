/*
 * Checks each child of the current map's enemy list against the range, and passes those inside it
 * to ApplyForce, which filters them and deals the blow.
 */
#include "game/obstacle/Explosion.h"

#include "engine/content/Schema.h"
#include "game/character/Health.h"
#include "game/effects/Slave.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/KnockLoose.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"

namespace Game {

namespace {

constexpr float kBlow = 200;
constexpr float kUpwardModifier = 1;
constexpr float kBlastTimeScale = 0.5f;
constexpr float kBlastSlowTime = 0.5f;

}  // namespace

void Explosion::Describe(Schema<Explosion>& schema) {
    schema.Field("damage", &Explosion::damage)
        .Field("forceStrength", &Explosion::forceStrength)
        .Field("range", &Explosion::range)
        .Field("targetTags", &Explosion::targetTags)
        .Handler("Active", &Explosion::Active);
}

void Explosion::Active() {
    for (const Node* enemy : LevelManager::Inst->currentMap->listEnemy->Children()) {
        if (glm::distance(enemy->Position(), GetNode().Position()) > range) continue;
        ApplyForce(enemy->GetInChildren<Collider>());
        // Requested for each enemy in range, even one that ApplyForce passes over; with nobody in
        // range time is not slowed.
        Slave::Inst->SlowMotion(kBlastTimeScale, kBlastSlowTime);
    }
}

void Explosion::ApplyForce(Collider* collider) const {
    const RigidBody* body = collider ? collider->AttachedBody() : nullptr;
    if (!body || !Lists(targetTags, body->GetNode().tag)) return;
    Health* health = body->GetNode().Get<Health>();
    if (!health) return;

    // Compares the health from before the blow. With damage at 50, an enemy at 50 is thrown and
    // one at 51 is not, yet both then take kBlow.
    if (health->value <= damage) {
        KnockLoose(*collider).AddExplosionImpulse(forceStrength, GetNode().Position(), range,
                                                  kUpwardModifier);
        if (Enemy* enemy = body->GetNode().Get<Enemy>()) enemy->SendFlying();
    }
    health->TakeDame(kBlow);
}

}  // namespace Game
