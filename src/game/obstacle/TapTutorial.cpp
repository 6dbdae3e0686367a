/*
 * Watches the distance to the player each update until the saved flag is set, then slows time and
 * shows the prompt with a callback that restores it.
 */
#include "game/obstacle/TapTutorial.h"

#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitTargetFX.h"

namespace Game {

namespace {

constexpr float kTutorialTimeScale = 0.15f;

}  // namespace

void TapTutorial::Describe(Schema<TapTutorial>& schema) {
    schema.Field("distance", &TapTutorial::distance).Field("text", &TapTutorial::text);
}

void TapTutorial::OnUpdate() {
    UserData& user = UserData::Instance();
    if (showing || user.showTNTTut) return;
    if (glm::distance(GetNode().Position(), Player().GetNode().Position()) > distance) return;
    showing = true;
    // Saved before the tap, so a player who leaves during the prompt does not see it again.
    user.showTNTTut = true;
    user.SaveData();
    Time::SetScale(kTutorialTimeScale);
    holdsTime = true;
    GameManager::Inst->gameLayer->hitTargetFX->ShowCustom(
        GetNode(),
        [self = Ref(this)] {
            // Time is restored even if this component has gone by then; only the flag needs it
            // alive.
            Time::SetScale(1);
            if (self) self->holdsTime = false;
        },
        text);
}

void TapTutorial::OnDestroy() {
    if (holdsTime && Time::Scale() == kTutorialTimeScale) Time::SetScale(1);
}

}  // namespace Game
