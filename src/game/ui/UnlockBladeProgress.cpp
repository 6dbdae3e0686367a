/*
 * Shows how much of the suggested blade is earned, as a percentage and as a mask that shrinks over
 * the icon. SetBlade loads the starting value from the record, and the count goes on from whatever
 * value is shown.
 */
#include "game/ui/UnlockBladeProgress.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/ShopBlade.h"
#include "game/flow/UserData.h"
#include "game/ui/EndLayer.h"

namespace Game {

namespace {

constexpr int kFull = 100;
constexpr float kStepTime = 0.05f;

}  // namespace

void UnlockBladeProgress::Describe(Schema<UnlockBladeProgress>& schema) {
    schema.Required("bladeIcon", &UnlockBladeProgress::bladeIcon)
        .Required("bladeMask", &UnlockBladeProgress::bladeMask)
        .Required("percentText", &UnlockBladeProgress::percentText)
        .Required("btnNext", &UnlockBladeProgress::btnNext);
}

void UnlockBladeProgress::SetBlade() {
    const UserData& user = UserData::Instance();
    const std::shared_ptr<ShopBlade> blade = user.GetBladeConfig(user.bladeSuggestID);
    ShowBladeIcon(*bladeIcon, *blade);
    ShowBladeIcon(*bladeMask, *blade);
    SetValue(user.bladeSuggestPc);
}

void UnlockBladeProgress::SetValue(int percent) {
    value = percent;
    // The mask covers the rest: at 30 percent it fills 0.7 of the image.
    bladeMask->fillAmount = 1 - static_cast<float>(value) / kFull;
    percentText->SetText(std::to_string(value) + "%");
}

// The next button stays hidden while the count runs; 20 steps take about a second. With no steps
// the button returns at once and the offer is still made.
Routine UnlockBladeProgress::CountUp(int steps) {
    btnNext->SetActive(false);
    for (; steps > 0; --steps) {
        SetValue(value + 1);
        co_await Seconds(kStepTime);
    }
    btnNext->SetActive(true);
    GameManager::Inst->endLayer->OfferFullSuggestion();
}

}  // namespace Game
