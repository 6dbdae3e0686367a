#include "game/enemy/HealthBar.h"

#include "engine/content/Schema.h"
#include "game/character/Health.h"
#include "game/ui/ScreenMarker.h"

namespace Game {

namespace {

// Of the phone's width: the row reads at a glance, and leaves the enemy's face in view as it comes near.
constexpr float kRowLargestShare = 0.25f;

}  // namespace

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Field("health", &HealthBar::health).Required("elements", &HealthBar::elements);
}

void HealthBar::OnCreate() {
    if (elements->Get<ScreenMarker>()) return;
    elements->Add<ScreenMarker>().largestShare = kRowLargestShare;
}

void HealthBar::OnUpdate() {
    if (!health) return;
    for (int i = 0; i < elements->ChildCount(); ++i) {
        const bool full = FillsMark(health->value, i);
        elements->Child(i).Child(0).SetActive(!full);
        elements->Child(i).Child(1).SetActive(full);
    }
}

}  // namespace Game
