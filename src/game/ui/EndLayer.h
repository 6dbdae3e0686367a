// The screen that closes every level: the reward after a win, a retry or a skip after a loss.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class UnlockBladeProgress;
enum class NewSkinShowType;

namespace Ui {
class AdsSpinner;
}

class EndLayer : public Layer {
public:
    static void Describe(Schema<EndLayer>& schema);

    void Show(bool isWin);
    void Hide() { GetNode().SetActive(false); }
    // Makes way for the new-blade popup, and comes back at the reward view when that closes.
    void OfferBlade(int bladeID, NewSkinShowType showType);
    // Offers the suggested blade if it is full and not yet the player's. Returns whether it did.
    bool OfferFullSuggestion();

    void OnClickNextProgress();
    // The four ways out. Each showing of the screen honours only one.
    void OnClickNext();
    void OnClickCoinAds();
    void OnClickReplay();
    void OnClickSkip();

    Ref<Node> popupWin;
    Ref<Text> coinText;
    Ref<Node> popupLose;
    Ref<UnlockBladeProgress> bladeUnlock;
    Ref<Ui::AdsSpinner> adsSpinner;
    // The two views of the win popup.
    Ref<Node> uiReward;
    Ref<Node> uiProgress;
    Ref<Node> btnEnough;
    Ref<Node> btnRetry;

private:
    using Action = std::function<void()>;

    void ShowWin();
    void ShowLose();
    void OnNext();

    void LeaveAfterInterstitial(const std::string& placement, Action settle);
    void LeaveIfRewarded(const std::string& placement, Action settle);
    // What settles the level and loads the next. It does nothing once the present showing has ended.
    Action MakeExit(Action settle);
    bool TakesChoice() const { return GetNode().IsActive() && !isAdPending; }

    int showing = 0;
    bool isAdPending = false;
};

}  // namespace Game
