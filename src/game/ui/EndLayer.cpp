/*
 * Runs the end of a level, from the result popup to the loading of the next level. A win shows the
 * progress view first and then the reward view, with blade offers possibly in between. Each way
 * out passes `TakesChoice`, may wait for an ad, and ends in the action built by `MakeExit`. The
 * `showing` counter ties that action to the showing it was chosen in, and `isAdPending` blocks
 * further choices while an ad is awaited.
 */
#include "game/ui/EndLayer.h"

#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/ui/AdsSpinner.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/UnlockBladeProgress.h"

namespace Game {

void EndLayer::Describe(Schema<EndLayer>& schema) {
    schema.Required("popupWin", &EndLayer::popupWin)
        .Required("coinText", &EndLayer::coinText)
        .Required("popupLose", &EndLayer::popupLose)
        .Required("bladeUnlock", &EndLayer::bladeUnlock)
        .Required("adsSpinner", &EndLayer::adsSpinner)
        .Required("uiReward", &EndLayer::uiReward)
        .Required("uiProgress", &EndLayer::uiProgress)
        .Required("btnEnough", &EndLayer::btnEnough)
        .Required("btnRetry", &EndLayer::btnRetry)
        .Handler("OnClickNextProgress", &EndLayer::OnClickNextProgress)
        .Handler("OnClickNext", &EndLayer::OnClickNext)
        .Handler("OnClickCoinAds", &EndLayer::OnClickCoinAds)
        .Handler("OnClickReplay", &EndLayer::OnClickReplay)
        .Handler("OnClickSkip", &EndLayer::OnClickSkip);
}

void EndLayer::Show(bool isWin) {
    // Outdates the exits of earlier showings, whose ads may still call back.
    ++showing;
    isAdPending = false;
    GetNode().SetActive(true);
    popupWin->SetActive(isWin);
    popupLose->SetActive(!isWin);
    isWin ? ShowWin() : ShowLose();
    ReportShown("End", "auto_show");
}

void EndLayer::ShowWin() {
    UserData& user = UserData::Instance();
    coinText->SetText(std::to_string(user.coinCollect) + " Enough");
    Slave::ShowPopupAnim(popupWin);
    uiReward->SetActive(false);
    uiProgress->SetActive(true);

    // The suggestion must be settled before `SetBlade`, and the percentage raised before
    // `UpdateValue`.
    user.SetSuggestBlade();
    bladeUnlock->SetBlade();
    user.bladeSuggestPc += UserData::kSuggestionPercentPerWin;
    bladeUnlock->UpdateValue(UserData::kSuggestionPercentPerWin);

    // A temporary blade that differs from the one in use was found in the level. This comes last,
    // since the offer hides the screen set up above.
    if (user.tempBladeId != user.bladeUsingId) OfferBlade(user.tempBladeId, NewSkinShowType::Keep);
}

void EndLayer::ShowLose() {
    Slave::ShowPopupAnim(popupLose);
    RevealLater(*btnRetry);
}

void EndLayer::OfferBlade(int bladeID, NewSkinShowType showType) {
    Hide();
    // The popup calls this when it closes. After a found blade it may offer the suggested one as
    // well, which hides the screen again; that second offer is of type `Watch`, so it cannot lead
    // to a third.
    GameManager::Inst->newSkinLayer->Show(bladeID, showType, [self = Ref<EndLayer>(this), showType] {
        self->GetNode().SetActive(true);
        // Hiding the screen for a found blade stopped the count-up before it could offer a blade that this
        // win filled, and the next win would put another in its place.
        if (showType == NewSkinShowType::Keep && self->OfferFullSuggestion()) return;
        self->OnClickNextProgress();
    });
}

bool EndLayer::OfferFullSuggestion() {
    UserData& user = UserData::Instance();
    if (user.bladeSuggestPc < UserData::kFullSuggestion || user.Owns(user.bladeSuggestID)) return false;
    OfferBlade(user.bladeSuggestID, NewSkinShowType::Watch);
    return true;
}

void EndLayer::OnClickNextProgress() {
    uiProgress->SetActive(false);
    uiReward->SetActive(true);
    RevealLater(*btnEnough);
}

void EndLayer::OnClickNext() {
    LeaveAfterInterstitial("end_game_next", [this] { OnNext(); });
}

void EndLayer::OnNext() {
    UserData& user = UserData::Instance();
    user.UpdateCoin(user.coinCollect, "win_level");
}

void EndLayer::OnClickCoinAds() {
    // The reward is read at the click and kept in the action, so nothing that happens during the
    // ad changes what is paid.
    LeaveIfRewarded("reward_coin_ads", [reward = adsSpinner->GetCoinReward()] {
        UserData::Instance().UpdateCoin(reward, "reward_coin_ads");
    });
}

void EndLayer::OnClickReplay() {
    // Nothing to settle: the level stays the same and no coins are paid.
    LeaveAfterInterstitial("end_game_retry", [] {});
}

void EndLayer::OnClickSkip() {
    // The level must go up before the exit loads, or the lost one would come back.
    LeaveIfRewarded("end_game_skip", [] { GameManager::Inst->LevelUp(); });
}

void EndLayer::LeaveAfterInterstitial(const std::string& placement, Action settle) {
    if (!TakesChoice()) return;
    const Action exit = MakeExit(std::move(settle));
    // Without an ad the exit runs at once, and the hidden screen then refuses a second click.
    if (!GameManager::Inst->ShowsInterstitials()) return exit();
    isAdPending = true;
    Ads::ShowInterstitial(placement, *this, exit);
}

void EndLayer::LeaveIfRewarded(const std::string& placement, Action settle) {
    if (!TakesChoice()) return;
    isAdPending = true;
    // The last callback gives the choice back when no reward was earned, so that the player can
    // try again or leave another way.
    Ads::ShowRewarded(placement, *this, MakeExit(std::move(settle)), [this] { isAdPending = false; });
}

EndLayer::Action EndLayer::MakeExit(Action settle) {
    return [this, chosenAt = showing, settle = std::move(settle)] {
        // An exit chosen in showing 3 does nothing in showing 4. Within one showing, the first
        // exit hides the screen, so a repeated call stops here and cannot pay twice.
        if (chosenAt != showing || !GetNode().IsActive()) return;
        settle();
        GameManager::Inst->LoadLevel();
        Hide();
    };
}

}  // namespace Game
