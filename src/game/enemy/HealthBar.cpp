#include "game/enemy/HealthBar.h"

#include "engine/content/Schema.h"
#include "game/character/Health.h"

namespace Game {

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Field("health", &HealthBar::health).Required("elements", &HealthBar::elements);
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
