// The player's record: progress, coins, blades and settings. Whoever changes a field calls `SaveData`
// when the change must last.
#pragma once

#include "game/flow/Constant.h"

#include <map>
#include <memory>
#include <string>

namespace Game {

class ShopBlade;

struct BladeDataSave {
    bool unlocked = false;
};

class UserData {
public:
    // The suggested blade fills by this share with each win, and is the player's to keep once full.
    static constexpr int kSuggestionPercentPerWin = 20;
    static constexpr int kFullSuggestion = 100;

    static UserData& Instance();
    UserData() { InitBladeData(); }

    // Locks every configured blade but the equipped one.
    void InitBladeData();
    void LoadData();
    void SaveData() const;

    // A blade that the record does not know yet gets an entry.
    BladeDataSave& GetBladeSaveData(int id);
    // Whether the blade is owned, as its entry would say: one that the record does not know is owned only
    // when it is the blade in use.
    bool Owns(int id) const;
    // Whether the blade is the suggested one and is still filling: it is being forged by wins.
    bool IsForging(int id) const;
    // From the shop's tiles. A blank configuration for an id that none carries.
    std::shared_ptr<ShopBlade> GetBladeConfig(int id) const;
    void UpdateCoin(int coinUpdate, const std::string& reason);
    // Draws another blade to work towards, once the present one is owned or was on offer.
    void SetSuggestBlade();
    // How many more wins fill the suggested blade, if it is this one and is still filling; 0 otherwise.
    int WinsToForge(int id) const;

    int level = Constant::StartLevel;
    int coin = 0;
    // What the level in progress will pay. Not saved.
    int coinCollect = 0;

    std::map<int, BladeDataSave> bladeDatas;
    int bladeUsingId = 0;
    // The blade in hand, which may be one found in the level. Not saved.
    int tempBladeId = 0;
    int bladeBuyCount = 0;
    int bladeSuggestID = 0;
    int bladeSuggestPc = 0;

    bool firstOpen = true;
    bool rated = false;
    // These two say that the tutorial has been shown.
    bool showSwingTut = false;
    bool showTNTTut = false;
    bool musicOn = true;
    bool soundOn = true;
    bool vibrationOn = true;
};

}  // namespace Game
