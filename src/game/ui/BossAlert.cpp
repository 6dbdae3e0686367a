/*
 * Shows a health bar on boss levels, driven by the level events and then by the boss's own health.
 * Loading a level hides the bar; starting one finds the boss, sizes the bar to its health and
 * shows it. From then on each update refreshes the fillings until the boss is gone or out of
 * health.
 */
#include "game/ui/BossAlert.h"

#include "engine/content/Schema.h"
#include "game/character/Health.h"
#include "game/flow/EventCenter.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"

namespace Game {

void BossAlert::Describe(Schema<BossAlert>& schema) {
    schema.Required("healthBar", &BossAlert::healthBar);
}

void BossAlert::OnCreate() {
    // Registered until destruction and not just while shown, because the bar must hear
    // `StartLevel` while it is hidden.
    EventCenter::RegisterEvent<&BossAlert::OnLoadLevel>(EventName::LoadLevel, *this);
    EventCenter::RegisterEvent<&BossAlert::OnStartLevel>(EventName::StartLevel, *this);
}

void BossAlert::OnDestroy() {
    EventCenter::UnregisterEvent<&BossAlert::OnLoadLevel>(EventName::LoadLevel, *this);
    EventCenter::UnregisterEvent<&BossAlert::OnStartLevel>(EventName::StartLevel, *this);
}

void BossAlert::OnStartLevel() {
    const Map& map = *LevelManager::Inst->currentMap;
    // The boss is the last child of the enemy list, so the order of enemies in a boss map matters.
    bossHealth = map.type == MapType::Boss
                     ? map.listEnemy->Child(map.listEnemy->ChildCount() - 1).Get<Health>()
                     : nullptr;
    GetNode().SetActive(bossHealth != nullptr);
    if (!bossHealth) return;
    // The segments themselves are set once, from the starting health; later damage only empties
    // their fillings.
    for (int i = 0; i < healthBar->ChildCount(); ++i)
        healthBar->Child(i).SetActive(FillsMark(bossHealth->value, i));
    Fill(bossHealth->value);
}

void BossAlert::OnUpdate() {
    // It leaves with its boss, as soon as the last blow has fallen.
    if (!bossHealth || bossHealth->value <= 0) {
        bossHealth = nullptr;
        GetNode().SetActive(false);
        return;
    }
    Fill(bossHealth->value);
}

void BossAlert::Fill(float hitPoints) {
    for (int i = 0; i < healthBar->ChildCount(); ++i)
        healthBar->Child(i).Child(1).SetActive(FillsMark(hitPoints, i));
}

}  // namespace Game
