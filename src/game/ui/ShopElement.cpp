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
    levelRequiredText->SetText("Lv\n" + std::to_string(data->levelRequired));
    UpdateUI();
}

bool ShopElement::IsOwned() const {
    return UserData::Instance().GetBladeSaveData(data->id).unlocked;
}

void ShopElement::UpdateUI() {
    if (data->id == UserData::Instance().bladeUsingId) {
        OnUsing();
    } else if (IsOwned()) {
        OnUnlock();
    } else {
        OnLock();
    }
}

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
    levelRequired->SetActive(UserData::Instance().level < data->levelRequired);
}

void ShopElement::OnClick() {
    if (IsOwned()) GameManager::Inst->shopLayer->OnClickElement(*data);
}

}  // namespace Game
