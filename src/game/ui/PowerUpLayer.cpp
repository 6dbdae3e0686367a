/*
 * Offers the hands before a level and keeps the start widgets hidden while the offer stands. Load
 * opens it for the maps on a list, the advertisement's callback switches it to the claim view, and
 * claiming turns the hands on. Claim and refusal both leave through Hide.
 */
#include "game/ui/PowerUpLayer.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"

#include <algorithm>

namespace Game {

void PowerUpLayer::Describe(Schema<PowerUpLayer>& schema) {
    schema.Required("gachaAnimator", &PowerUpLayer::gachaAnimator)
        .Required("UIWatchVideo", &PowerUpLayer::UIWatchVideo)
        .Required("UIClaim", &PowerUpLayer::UIClaim)
        .Required("btnNo", &PowerUpLayer::btnNo)
        .Handler("OnClickGetIt", &PowerUpLayer::OnClickGetIt)
        .Handler("OnClickNoThanks", &PowerUpLayer::OnClickNoThanks)
        .Handler("OnClickClaim", &PowerUpLayer::OnClickClaim);
}

void PowerUpLayer::Load() {
    // The list holds maps, not levels, so the player's level is turned into its map first.
    const int mapIdx = LevelManager::Inst->GetMapIdx(UserData::Instance().level);
    if (std::ranges::count(Constant::levelShowPower, mapIdx) > 0) Show();
}

void PowerUpLayer::Show() {
    GetNode().SetActive(true);
    Slave::ShowPopupAnim(UIWatchVideo);
    // Puts the offer's view back, since an earlier reward left the claim view in its place.
    UIWatchVideo->SetActive(true);
    UIClaim->SetActive(false);
    // Hide undoes this, so a way out that skips it would leave the start widgets hidden.
    GameManager::Inst->gameLayer->uiStart->SetActive(false);
    RevealLater(*btnNo);
}

void PowerUpLayer::Hide() {
    GetNode().SetActive(false);
    GameManager::Inst->gameLayer->uiStart->SetActive(true);
}

void PowerUpLayer::OnClickGetIt() {
    Ads::ShowRewarded("end_game_skip", *this, [this] { OnRewarded(); });
}

void PowerUpLayer::OnRewarded() {
    UIWatchVideo->SetActive(false);
    UIClaim->SetActive(true);
    Slave::CrossFadeAnimation(*gachaAnimator, "Gacha", Constant::SoftTransitionTime);
}

void PowerUpLayer::OnClickClaim() {
    Player().ActiveHand();
    GameManager::Inst->gameLayer->ShowTapHint();
    Hide();
}

}  // namespace Game
