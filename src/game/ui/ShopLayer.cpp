#include "game/ui/ShopLayer.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/ShopElement.h"

namespace Game {

namespace {

constexpr int kFirstPrice = 500;
constexpr int kPriceStep = 200;
constexpr int kCoinsPerAd = 200;
// Far more than there are blades. It keeps a damaged record from giving a price that is negative or
// overflows.
constexpr int kMostPurchases = 10000;

int Purchases() {
    return std::clamp(UserData::Instance().bladeBuyCount, 0, kMostPurchases);
}

}  // namespace

void ShopLayer::Describe(Schema<ShopLayer>& schema) {
    schema.Required("coinText", &ShopLayer::coinText)
        .Required("previewBlade", &ShopLayer::previewBlade)
        .Required("previewName", &ShopLayer::previewName)
        .Required("randomPrice", &ShopLayer::randomPrice)
        .Required("content", &ShopLayer::content)
        .Required("listBlade", &ShopLayer::listBlade)
        .Handler("GetListBlade", &ShopLayer::GetListBlade)
        .Handler("OnClickUnlockRandom", &ShopLayer::OnClickUnlockRandom)
        .Handler("OnClickAds", &ShopLayer::OnClickAds)
        .Handler("OnClickBack", &ShopLayer::OnClickBack);
}

void ShopLayer::OnCreate() {
    EventCenter::RegisterEvent<&ShopLayer::UpdateResource>(EventName::UpdateResource, *this);
}

void ShopLayer::OnDestroy() {
    EventCenter::UnregisterEvent<&ShopLayer::UpdateResource>(EventName::UpdateResource, *this);
}

void ShopLayer::Show() {
    GetNode().SetActive(true);
    UpdateUI();
    ReportShown("Shop", "click_shop");
}

void ShopLayer::UpdateUI() {
    const UserData& user = UserData::Instance();
    UpdateResource();
    price = kFirstPrice + kPriceStep * Purchases();
    randomPrice->SetText("-" + std::to_string(price));

    const std::shared_ptr<ShopBlade> equipped = user.GetBladeConfig(user.bladeUsingId);
    ShowBladeIcon(*previewBlade, *equipped);
    previewName->SetText(equipped->name);
    for (const Ref<ShopElement>& tile : listBlade) tile->UpdateUI();
}

void ShopLayer::UpdateResource() {
    coinText->SetText(std::to_string(UserData::Instance().coin));
}

void ShopLayer::OnClickElement(const ShopBlade& data) {
    UserData& user = UserData::Instance();
    if (!user.GetBladeSaveData(data.id).unlocked || data.id == user.bladeUsingId) return;
    user.bladeUsingId = data.id;
    // At once, since a phone may end the game in the background without warning.
    user.SaveData();
    UpdateUI();
    EventCenter::TriggerEvent(EventName::UpdateSword);
}

void ShopLayer::OnClickUnlockRandom() {
    UserData& user = UserData::Instance();
    if (user.coin < price) return;
    const ShopElement* tile = GetRandomBlade();
    if (!tile) return;

    UnlockBlade(tile->data->id);
    user.bladeBuyCount = Purchases() + 1;
    user.UpdateCoin(-price, "unlock_random_blade");
    GameManager::Inst->newSkinLayer->Show(tile->data->id, NewSkinShowType::Claim);
}

ShopElement* ShopLayer::GetRandomBlade() const {
    std::vector<ShopElement*> candidates;
    for (ShopElement* tile : listBlade) {
        if (!tile->IsOwned() && tile->data->levelRequired <= UserData::Instance().level)
            candidates.push_back(tile);
    }
    return candidates.empty() ? nullptr : candidates[Slave::GetRandomIndex(std::ssize(candidates))];
}

void ShopLayer::UnlockBlade(int id) {
    UserData& user = UserData::Instance();
    user.GetBladeSaveData(id).unlocked = true;
    user.bladeUsingId = id;
    user.SaveData();
    UpdateUI();
    EventCenter::TriggerEvent(EventName::UpdateSword);
}

void ShopLayer::OnClickAds() {
    Ads::ShowRewarded("Get coin", *this,
                      [] { UserData::Instance().UpdateCoin(kCoinsPerAd, "watch_ads_shop"); });
}

void ShopLayer::OnClickBack() {
    Hide();
    if (GameManager::Inst->ShowsInterstitials()) Ads::ShowInterstitial("exit_shop", *this);
}

void ShopLayer::GetListBlade() {
    listBlade.clear();
    for (int i = 0; i < content->ChildCount(); ++i) {
        if (auto* tile = content->Child(i).Get<ShopElement>()) listBlade.emplace_back(tile);
    }
}

}  // namespace Game
