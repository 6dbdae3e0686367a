/*
 * Holds the player's record for the current world and moves it to and from the save store. Loading
 * and saving both go through ForEachSavedField, so a field listed there is handled in both
 * directions. The rest works on that record: coins, the ownership of blades, and the locked blade
 * that wins gradually forge. Changes to coins and to the suggested blade are saved at once.
 */
#include "game/flow/UserData.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/effects/Slave.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/ShopBlade.h"
#include "game/ui/ShopElement.h"
#include "game/ui/ShopLayer.h"
#include "services/save/SaveStore.h"

#include <algorithm>

// This specialisation has to stand before the first use of the format for BladeDataSave. Reading
// yields nothing when the unlocked flag can't be read.
template <>
struct Services::ValueFormat<Game::BladeDataSave> {
    static Value Write(const Game::BladeDataSave& blade) { return Value::Map{{"unlocked", blade.unlocked}}; }
    static std::optional<Game::BladeDataSave> Read(const Value& value) {
        const std::optional<bool> unlocked = value.Member<bool>("unlocked");
        if (!unlocked) return std::nullopt;
        return Game::BladeDataSave{*unlocked};
    }
};

namespace Game {
namespace {

Services::SaveStore& Store() {
    return World::Current().Require<Services::SaveStore>();
}

std::vector<std::shared_ptr<ShopBlade>> ConfiguredBlades() {
    return World::Current().GetContent().LoadAll<ShopBlade>("Config/Shop");
}

// Calls `visit(key, member)` for each saved field, in the order in which they are written.
template <class Visit>
void ForEachSavedField(Visit visit) {
    visit("level", &UserData::level);
    visit("firstOpen", &UserData::firstOpen);
    visit("coin", &UserData::coin);
    // Saved values are found by these strings, not by the member names; changing one would leave
    // the stored value behind.
    visit("bladeIdx", &UserData::bladeUsingId);
    visit("bladeBuyCount", &UserData::bladeBuyCount);
    visit("bladeSuggestID", &UserData::bladeSuggestID);
    visit("bladeSuggestPc", &UserData::bladeSuggestPc);
    visit("showSwingTut", &UserData::showSwingTut);
    visit("showTNTTut", &UserData::showTNTTut);
    visit("musicOn", &UserData::musicOn);
    visit("soundOn", &UserData::soundOn);
    visit("vibrationOn", &UserData::vibrationOn);
    visit("rated", &UserData::rated);
    visit("bladeDatas", &UserData::bladeDatas);
}

}  // namespace

UserData& UserData::Instance() {
    return World::Current().Get<UserData>();
}

void UserData::InitBladeData() {
    bladeDatas.clear();
    for (const auto& blade : ConfiguredBlades()) bladeDatas[blade->id] = {};
    // The blade in use is always owned, and the subscript creates its record even if no configured
    // blade has that id.
    bladeDatas[bladeUsingId].unlocked = true;
}

void UserData::LoadData() {
    UserData defaults;
    // Blade records already in memory serve as the fallback, so a store without any doesn't wipe
    // them.
    defaults.bladeDatas = bladeDatas;
    ForEachSavedField([&](const char* key, auto field) { this->*field = Store().Get(key, defaults.*field); });
    if (level < 0) {
        Log::Warning("There is no level {}; starting at level {}", level, defaults.level);
        level = defaults.level;
    }
    tempBladeId = bladeUsingId;
}

void UserData::SaveData() const {
    Services::Value::Map entries;
    ForEachSavedField(
        [&](const char* key, auto field) { entries.emplace_back(key, Services::Value::From(this->*field)); });
    Store().SetAll(entries);
}

BladeDataSave& UserData::GetBladeSaveData(int id) {
    // An existing record is left as it is; a new one starts unlocked only for the blade in use.
    return bladeDatas.try_emplace(id, BladeDataSave{id == bladeUsingId}).first->second;
}

std::shared_ptr<ShopBlade> UserData::GetBladeConfig(int id) const {
    for (const Ref<ShopElement>& tile : GameManager::Inst->shopLayer->listBlade) {
        if (tile->data->id == id) return tile->data;
    }
    // An unknown id gets a fresh default blade, so callers needn't test for null.
    return std::make_shared<ShopBlade>();
}

void UserData::UpdateCoin(int coinUpdate, const std::string& reason) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits avoids overflow before the clamp: 2147483600 plus 100 ends at 2147483647.
    coin = static_cast<int>(std::clamp<int64_t>(int64_t{coin} + coinUpdate, Limits::min(), Limits::max()));
    SaveData();
    if (coinUpdate == 0) return;
    EventCenter::TriggerEvent(EventName::UpdateResource,
                              {Constant::AnalyticsParam, CurrencyParams{coinUpdate, "coin", reason}});
}

bool UserData::Owns(int id) const {
    const auto record = bladeDatas.find(id);
    return record != bladeDatas.end() ? record->second.unlocked : id == bladeUsingId;
}

bool UserData::IsForging(int id) const {
    return id == bladeSuggestID && !Owns(id) && bladeSuggestPc < kFullSuggestion;
}

int UserData::WinsToForge(int id) const {
    if (!IsForging(id)) return 0;
    // Division that rounds up, with negative progress counted as zero. If the full mark were 100
    // and a win gave 30, progress of 50 would need 79 / 30, which is 2 wins.
    return (kFullSuggestion - std::max(bladeSuggestPc, 0) + kSuggestionPercentPerWin - 1) /
           kSuggestionPercentPerWin;
}

void UserData::SetSuggestBlade() {
    // An unfinished blade stays the suggestion, so its progress isn't lost to a new draw.
    if (IsForging(bladeSuggestID)) return;

    std::vector<int> locked;
    for (const auto& [id, blade] : bladeDatas) {
        if (!blade.unlocked) locked.push_back(id);
    }
    // With nothing left to unlock the id becomes 0, and no random index is drawn from an empty
    // list.
    bladeSuggestID = locked.empty() ? 0 : locked[Slave::GetRandomIndex(std::ssize(locked))];
    bladeSuggestPc = 0;
    SaveData();
}

}  // namespace Game
