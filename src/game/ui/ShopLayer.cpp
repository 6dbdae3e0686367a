/*
 * Equips and sells blades, and brings the coins, price, preview and tiles in line with the
 * player's record. Equipping or unlocking a blade saves the record, refreshes the whole shop and
 * then tells the game by an event. The resource event refreshes only the coins and the look of the
 * random button, against the price of the last full refresh. Tiles send their taps here, and
 * locked ones also ask here for their label.
 */
#include "game/ui/ShopLayer.h"

#include "engine/content/Schema.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/LevelManager.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/NotifyLayer.h"
#include "game/ui/ShopElement.h"

namespace Game {

namespace {

constexpr int kFirstPrice = 500;
constexpr int kPriceStep = 200;
constexpr int kCoinsPerAd = 200;
// Far more than there are blades. It keeps a damaged record from giving a price that is negative or
// overflows.
constexpr int kMostPurchases = 10000;

// How much a button that can give nothing shows of itself.
constexpr float kUnavailableAlpha = 0.45f;

// The price grows with this count: after 3 purchases it is 500 + 3 * 200 = 1100. At the ceiling it
// is 2000500, well within an int.
int Purchases() {
    return std::clamp(UserData::Instance().bladeBuyCount, 0, kMostPurchases);
}

std::string Counted(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void ShopLayer::Describe(Schema<ShopLayer>& schema) {
    schema.Required("coinText", &ShopLayer::coinText)
        .Required("previewBlade", &ShopLayer::previewBlade)
        .Required("previewName", &ShopLayer::previewName)
        .Required("randomPrice", &ShopLayer::randomPrice)
        .Required("randomLook", &ShopLayer::randomLook)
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

// Undoes the registration of OnCreate with the same handler and event, so that the event does not
// call a layer that is gone.
void ShopLayer::OnDestroy() {
    EventCenter::UnregisterEvent<&ShopLayer::UpdateResource>(EventName::UpdateResource, *this);
}

void ShopLayer::Show() {
    GetNode().SetActive(true);
    UpdateUI();
    ReportShown("Shop", "click_shop");
}

// The steps depend on each other: UpdateResource compares the coins with the price, and locked
// tiles read the map of levels through WayToGet, so both are worked out before their readers run.
void ShopLayer::UpdateUI() {
    const UserData& user = UserData::Instance();
    price = kFirstPrice + kPriceStep * Purchases();
    randomPrice->SetText("-" + std::to_string(price));
    UpdateResource();
    // Without a level manager the map is empty, and WayToGet then names no level on which to find
    // a blade.
    levelsFindingBlades =
        LevelManager::Inst ? LevelManager::Inst->LevelsFindingBlades(user.level) : std::map<int, int>();

    const std::shared_ptr<ShopBlade> equipped = user.GetBladeConfig(user.bladeUsingId);
    ShowBladeIcon(*previewBlade, *equipped);
    previewName->SetText(equipped->name);
    for (const Ref<ShopElement>& tile : listBlade) tile->UpdateUI();
}

// The button is only faded here, so a tap on it still reaches OnClickUnlockRandom and gets a
// reason.
void ShopLayer::UpdateResource() {
    coinText->SetText(std::to_string(UserData::Instance().coin));
    const bool canBuy = UserData::Instance().coin >= price && WhyNoRandomBlade().empty();
    randomLook->alpha = canBuy ? 1 : kUnavailableAlpha;
}

// Tries forging first, then a draw that the player's level already allows, and last the sooner of
// finding and drawing. At level 5, a blade that needs level 8 is labelled "LEVEL 6" when it is
// found on level 6, but "LEVEL 8" when it is found on level 10.
ShopLayer::Way ShopLayer::WayToGet(const ShopBlade& data) const {
    const UserData& user = UserData::Instance();
    const bool isDrawable = data.levelRequired <= user.level;
    // A count of 0 falls through to the other ways.
    if (const int wins = user.WinsToForge(data.id)) {
        const std::string forge = "WIN " + Counted(wins, "MORE LEVEL", "MORE LEVELS") + " TO FORGE IT";
        return {Counted(wins, "WIN", "WINS"),
                isDrawable ? forge + "\nOR RANDOM BLADE CAN GIVE IT NOW" : forge};
    }
    if (isDrawable) return {"RANDOM", "RANDOM BLADE CAN GIVE IT NOW"};

    const std::string random = "RANDOM BLADE FROM LEVEL " + std::to_string(data.levelRequired);
    const auto found = levelsFindingBlades.find(data.id);
    if (found == levelsFindingBlades.end())
        return {"LEVEL " + std::to_string(data.levelRequired), "IN " + random};
    // Finding it costs no coins, so it comes first when it is as soon.
    const std::string findIt = "FIND IT ON LEVEL " + std::to_string(found->second);
    if (found->second <= data.levelRequired)
        return {"LEVEL " + std::to_string(found->second), findIt + "\nOR " + random};
    return {"LEVEL " + std::to_string(data.levelRequired), "IN " + random + "\nOR " + findIt};
}

void ShopLayer::SayHowToGet(const ShopBlade& data) const {
    GameManager::Inst->notifyLayer->Show(WayToGet(data).answer);
}

// Only asks: a draw here would move the game's random sequence each time the shop is looked at.
std::string ShopLayer::WhyNoRandomBlade() const {
    if (!RandomCandidates().empty()) return "";
    std::optional<int> nextLevel;
    for (const ShopElement* tile : listBlade) {
        if (tile->IsOwned()) continue;
        // The first locked tile is compared with itself, since there is no level before it.
        // Required levels of 9, 7 and 12 give 7.
        nextLevel = std::min(nextLevel.value_or(tile->data->levelRequired), tile->data->levelRequired);
    }
    // Still unset only if the loop met no locked tile.
    if (!nextLevel) return "EVERY BLADE IS YOURS";
    return "RANDOM BLADE HAS NO NEW BLADE\nUNTIL LEVEL " + std::to_string(*nextLevel);
}

// A locked blade or the one already equipped ends here, so a tap that changes nothing causes no
// save and no event.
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
    // What it could not give comes first: coins would not help.
    if (const std::string why = WhyNoRandomBlade(); !why.empty())
        return GameManager::Inst->notifyLayer->Show(why);
    if (user.coin < price) {
        const int missing = price - user.coin;
        return GameManager::Inst->notifyLayer->Show(Counted(missing, "MORE COIN", "MORE COINS") + " NEEDED");
    }
    // Not null here: WhyNoRandomBlade gave no reason, so there is at least one candidate.
    const ShopElement* tile = GetRandomBlade();

    UnlockBlade(tile->data->id);
    // UnlockBlade has refreshed the shop and so worked the price out again. The count goes up only
    // after that, so that the charge below is still the price the player was shown. Counting from
    // the clamped value also brings a negative record back to 1.
    user.bladeBuyCount = Purchases() + 1;
    user.UpdateCoin(-price, "unlock_random_blade");
    GameManager::Inst->newSkinLayer->Show(tile->data->id, NewSkinShowType::Claim);
}

// The player's own level is included: at level 5 a blade that needs 5 is a candidate, and one that
// needs 6 is not.
std::vector<ShopElement*> ShopLayer::RandomCandidates() const {
    std::vector<ShopElement*> candidates;
    for (ShopElement* tile : listBlade) {
        if (!tile->IsOwned() && tile->data->levelRequired <= UserData::Instance().level)
            candidates.push_back(tile);
    }
    return candidates;
}

// Null when there is no candidate, so a caller must test for it or, like OnClickUnlockRandom, ask
// WhyNoRandomBlade first.
ShopElement* ShopLayer::GetRandomBlade() const {
    const std::vector<ShopElement*> candidates = RandomCandidates();
    return candidates.empty() ? nullptr : candidates[Slave::GetRandomIndex(std::ssize(candidates))];
}

// Takes no coins; that is left to the caller. The record is changed before the refresh and the
// event, so that the tiles and the listeners find the new blade in it.
void ShopLayer::UnlockBlade(int id) {
    UserData& user = UserData::Instance();
    user.GetBladeSaveData(id).unlocked = true;
    user.bladeUsingId = id;
    user.SaveData();
    UpdateUI();
    EventCenter::TriggerEvent(EventName::UpdateSword);
}

void ShopLayer::OnClickAds() {
    // The coins are given in the callback, not by the tap itself.
    Ads::ShowRewarded("Get coin", *this,
                      [] { UserData::Instance().UpdateCoin(kCoinsPerAd, "watch_ads_shop"); });
}

void ShopLayer::OnClickBack() {
    // The shop closes whether or not an advertisement follows.
    Hide();
    if (GameManager::Inst->ShowsInterstitials()) Ads::ShowInterstitial("exit_shop", *this);
}

// Clearing first keeps a second call from listing the tiles twice. Children without a ShopElement
// are passed over.
void ShopLayer::GetListBlade() {
    listBlade.clear();
    for (int i = 0; i < content->ChildCount(); ++i) {
        if (auto* tile = content->Child(i).Get<ShopElement>()) listBlade.emplace_back(tile);
    }
}

}  // namespace Game
