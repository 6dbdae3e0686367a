/*
 * Draws a shop tile as equipped, owned or locked, and passes taps on to the shop. The state is
 * read afresh from the player's record at each refresh, so the tile keeps no copy of it that could
 * fall behind. Loading sets both icons and refreshes once; later the shop's own refresh runs
 * through its tiles again.
 */
#include "game/ui/ShopElement.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/ui/ShopLayer.h"

namespace Game {

void ShopElement::Describe(Schema<ShopElement>& schema) {
    schema.Required("data", &ShopElement::data)
        .Required("backGround", &ShopElement::backGround)
        .Required("usingBG", &ShopElement::usingBG)
        .Required("readyBG", &ShopElement::readyBG)
        .Required("lockBG", &ShopElement::lockBG)
        .Required("bladeImage", &ShopElement::bladeImage)
        .Required("bladeGrayImage", &ShopElement::bladeGrayImage)
        .Required("levelRequired", &ShopElement::levelRequired)
        .Required("levelRequiredText", &ShopElement::levelRequiredText)
        .Handler("OnClick", &ShopElement::OnClick);
}

void ShopElement::Load() {
    ShowBladeIcon(*bladeImage, *data);
    ShowBladeIcon(*bladeGrayImage, *data);
    UpdateUI();
}

bool ShopElement::IsOwned() const {
    return UserData::Instance().GetBladeSaveData(data->id).unlocked;
}

// The equipped id is tested before ownership, or an equipped blade that is also owned would lack
// its mark.
void ShopElement::UpdateUI() {
    if (data->id == UserData::Instance().bladeUsingId) {
        OnUsing();
    } else if (IsOwned()) {
        OnUnlock();
    } else {
        OnLock();
    }
}

// The order matters: OnUnlock switches the mark off, so the mark goes on after it.
void ShopElement::OnUsing() {
    OnUnlock();
    usingBG->SetActive(true);
}

void ShopElement::OnUnlock() {
    backGround->sprite = readyBG;
    usingBG->SetActive(false);
    levelRequired->SetActive(false);
    bladeImage->GetNode().SetActive(true);
}

void ShopElement::OnLock() {
    backGround->sprite = lockBG;
    usingBG->SetActive(false);
    bladeImage->GetNode().SetActive(false);
    // The shop is not there yet while the tiles are made; its first refresh tells them.
    const ShopLayer* shop = GameManager::Inst ? GameManager::Inst->shopLayer.Get() : nullptr;
    // Without a shop there is no text to give yet, so the label stays hidden.
    levelRequired->SetActive(shop != nullptr);
    if (shop) levelRequiredText->SetText(shop->WayToGet(*data).label);
}

void ShopElement::OnClick() {
    if (IsOwned()) return GameManager::Inst->shopLayer->OnClickElement(*data);
    GameManager::Inst->shopLayer->SayHowToGet(*data);
}

}  // namespace Game
