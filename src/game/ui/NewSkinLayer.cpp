/*
 * Presents a blade and carries it to the player's collection. Show fills in the blade's looks and
 * then either grants it at once or opens the offer, whose claim goes through a rewarded
 * advertisement. Both paths end in Grant, which unlocks the blade through the shop and switches to
 * the claimed view.
 */
#include "game/ui/NewSkinLayer.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/GameManager.h"
#include "game/flow/ShopBlade.h"
#include "game/flow/UserData.h"
#include "game/ui/ShopLayer.h"

#include <stdexcept>

namespace Game {

void NewSkinLayer::Describe(Schema<NewSkinLayer>& schema) {
    schema.Required("bladeIcon", &NewSkinLayer::bladeIcon)
        .Required("bladeName", &NewSkinLayer::bladeName)
        .Required("UIWatchVideo", &NewSkinLayer::UIWatchVideo)
        .Required("UIClaim", &NewSkinLayer::UIClaim)
        .Required("watchText", &NewSkinLayer::watchText)
        .Required("group", &NewSkinLayer::group)
        .Handler("OnClickClaim", &NewSkinLayer::OnClickClaim)
        .Handler("OnClose", &NewSkinLayer::OnClose);
}

void NewSkinLayer::Show(int id, NewSkinShowType showType, std::function<void()> onClose) {
    actionOnClose = std::move(onClose);
    GetNode().SetActive(true);
    const std::shared_ptr<ShopBlade> blade = UserData::Instance().GetBladeConfig(id);
    ShowBladeIcon(*bladeIcon, *blade);
    bladeName->SetText(blade->name);
    Slave::ShowPopupAnim(group);

    switch (showType) {
        case NewSkinShowType::Claim: Grant(id); break;
        case NewSkinShowType::Watch:
        case NewSkinShowType::Keep:
            watchText->SetText("Keep");
            // Kept for the advertisement's callback, which is made in a later click and gets no id
            // from it.
            bladeID = id;
            UIWatchVideo->SetActive(true);
            UIClaim->SetActive(false);
            break;
        default: throw std::out_of_range("showType");
    }
    ReportShown(GameManager::Inst->GetActiveLayer(), "auto_show");
}

void NewSkinLayer::OnClickClaim() {
    Ads::ShowRewarded("Sword claim", *this, [this] { Grant(bladeID); });
}

void NewSkinLayer::Grant(int id) {
    GameManager::Inst->shopLayer->UnlockBlade(id);
    UIWatchVideo->SetActive(false);
    UIClaim->SetActive(true);
}

void NewSkinLayer::OnClose() {
    Hide();
    // Emptied before it runs, so that a second close doesn't repeat it and the action may open
    // this popup again with a new one.
    if (const auto action = std::exchange(actionOnClose, {})) action();
}

}  // namespace Game
