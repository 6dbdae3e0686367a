/*
 * Drives a level from loading through play to its end, and reports each stage as an event.
 * LoadLevel prepares the level and waits in Pause, StartPlay starts the clock, and OnWin or OnLose
 * reports the result and brings up the end screen. The user record supplies the level number and
 * is saved when it rises. Delayed endings share the one handle pendingEnd, so that a new load or a
 * win can cancel them.
 */
#include "game/flow/GameManager.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/EventCenter.h"
#include "game/flow/UserData.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/EndLayer.h"
#include "game/ui/GameLayer.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/NotifyLayer.h"
#include "game/ui/PowerUpLayer.h"
#include "game/ui/RateLayer.h"
#include "game/ui/SettingLayer.h"
#include "game/ui/ShopLayer.h"
#include "runtime/ad/AdResult.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int kLevelReward = 70;
constexpr float kWinScreenDelay = 2;
// A win that reaches one of these asks for a rating.
constexpr std::array kRateLevels{3, 5, 7};
// A screen taller than this, for its width, has its canvas fitted to the width.
constexpr float kTallScreenRatio = 1.5f;

void RaiseLevelEvent(EventName eventName, int duration, double progress) {
    EventCenter::TriggerEvent(
        eventName, {Constant::AnalyticsParam, LevelParams{UserData::Instance().level, duration, progress}});
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Required("levelManager", &GameManager::levelManager)
        .Required("playZone", &GameManager::playZone)
        .Required("canvas", &GameManager::canvas)
        .Required("gameLayer", &GameManager::gameLayer)
        .Required("powerUpLayer", &GameManager::powerUpLayer)
        .Required("settingLayer", &GameManager::settingLayer)
        .Required("shopLayer", &GameManager::shopLayer)
        .Required("endLayer", &GameManager::endLayer)
        .Required("newSkinLayer", &GameManager::newSkinLayer)
        .Required("rateLayer", &GameManager::rateLayer)
        .Required("notifyLayer", &GameManager::notifyLayer)
        .Required("levelStartShowInter", &GameManager::levelStartShowInter)
        .Required("levelShowCollapsibleBanner", &GameManager::levelShowCollapsibleBanner)
        .Handler("OnRewardShowFailed", &GameManager::OnRewardShowFailed)
        .Handler("LoadLevel", &GameManager::LoadLevel)
        .Handler("StartPlay", &GameManager::StartPlay);
}

void GameManager::OnCreate() {
    FitCanvas();
    // Set during creation, ahead of OnStart, since other code such as UserData reaches the screens
    // through it.
    Inst = this;
    ShowAppOpen();
}

void GameManager::OnStart() {
    LoadLevel();
}

void GameManager::OnPause(bool paused) {
    if (!paused) Ads::ShowAppOpen(GetActiveLayer());
}

void GameManager::OnQuit() {
    UserData::Instance().SaveData();
}

void GameManager::OnLateUpdate() {
    // Refits only when the size differs from the one last used, so an unchanged window costs one
    // comparison a frame.
    if (World::Current().GetScreen().Size() != fittedTo) FitCanvas();
}

void GameManager::FitCanvas() {
    const Vec2 screen = World::Current().GetScreen().Size();
    fittedTo = screen;
    // Zero fits the width and one the height: 1080 by 1920 gives about 1.78 and so 0, while 1920
    // by 1080 gives about 0.56 and so 1.
    canvas->Require<CanvasScaler>().matchWidthOrHeight = screen.y / screen.x > kTallScreenRatio ? 0 : 1;
}

void GameManager::LoadLevel() {
    // Nothing that the level before had under way may reach into this one.
    pendingEnd.Stop();
    Slave::Inst->CancelSlowMotion();

    state = GameState::Pause;
    UserData& user = UserData::Instance();
    // Each load, a retry included, sets the amount to collect back to the base reward.
    user.coinCollect = kLevelReward;
    levelManager->Load(user.level);
    gameLayer->OnLoadLevel();
    playZone->Load();
    powerUpLayer->Load();
    ShowCollapsibleBanner();
    // Raised last, so that handlers find the level, the play zone and the layers already loaded.
    EventCenter::TriggerEvent(EventName::LoadLevel);
}

void GameManager::StartPlay() {
    playTime = Time::RealNow();
    state = GameState::Playing;
    playZone->StartPlay();
    gameLayer->StartPlay();
    RaiseLevelEvent(EventName::StartLevel, 0, 0);
}

void GameManager::OnWin() {
    // Must come before LevelUp, because the event reads the level from the user record: a win on
    // level 4 is reported with 4, and the LevelUp event that follows carries 5.
    RaiseLevelEvent(EventName::WinLevel, SecondsPlayed(), 1);
    state = GameState::Ending;
    playZone->character->CrossFade(Constant::StateIdle, Constant::SoftTransitionTime);
    LevelUp();
    gameLayer->Hide();
    // Also drops a loss scheduled by LoseAfter, which could otherwise bring up the lose screen
    // after a win.
    pendingEnd.Stop();
    pendingEnd = StartRoutine(ShowWinScreen());
}

Routine GameManager::ShowWinScreen() {
    co_await Seconds(kWinScreenDelay);
    const UserData& user = UserData::Instance();
    // LevelUp has already run, so the number tested is the next level: winning level 2 makes it 3
    // and asks for a rating. The end screen then waits until the rating layer's node is inactive.
    if (!user.rated && std::ranges::count(kRateLevels, user.level) > 0) {
        rateLayer->Show();
        while (rateLayer->GetNode().IsActive()) co_await NextFrame();
    }
    endLayer->Show(true);
}

// Reports progress in tenths: a bar at 0.25 gives 2.5, which rounds to 2 and is sent as 0.2, while
// 0.75 gives 7.5 and is sent as 0.8.
void GameManager::OnLose() {
    // In the default rounding mode halves go to the even digit.
    const double progress = std::nearbyint(gameLayer->progressBar->Value() * 10.0) / 10;
    RaiseLevelEvent(EventName::LoseLevel, SecondsPlayed(), progress);
    gameLayer->Hide();
    endLayer->Show(false);
}

void GameManager::LoseAfter(float seconds) {
    pendingEnd = CallAfter(seconds, [this] { OnLose(); });
}

void GameManager::LevelUp() {
    UserData& user = UserData::Instance();
    // Stops at the largest int, since a signed increment beyond it is undefined behaviour.
    if (user.level < std::numeric_limits<int>::max()) ++user.level;
    user.SaveData();
    RaiseLevelEvent(EventName::LevelUp, 0, 1);
}

std::string GameManager::GetActiveLayer() const {
    // Walks from the last child back, as later siblings are drawn over earlier ones, and so meets
    // the topmost active screen first.
    for (int i = canvas->ChildCount() - 1; i >= 0; --i) {
        if (canvas->Child(i).IsActive()) return canvas->Child(i).name;
    }
    return {};
}

void GameManager::CloseScreens() {
    powerUpLayer->Hide();
    settingLayer->Hide();
    shopLayer->Hide();
    endLayer->Hide();
    newSkinLayer->Hide();
    rateLayer->Hide();
}

void GameManager::ShowAppOpen() {
    UserData& user = UserData::Instance();
    // The exchange reads the flag and clears it in one step. The very first launch shows no
    // advertisement, and saving at once makes the next launch count as a later one.
    if (std::exchange(user.firstOpen, false)) {
        user.SaveData();
    } else {
        Ads::ShowAppOpen(GetActiveLayer());
    }
}

void GameManager::ShowCollapsibleBanner() {
    if (UserData::Instance().level >= levelShowCollapsibleBanner.Value()) Ads::ShowCollapsibleBanner();
}

bool GameManager::ShowsInterstitials() const {
    return UserData::Instance().level >= levelStartShowInter.Value();
}

void GameManager::OnRewardShowFailed(const Zamtor::Runtime::AdResult& adResult) {
    // Other kinds of result pass without a message.
    if (adResult.type == Zamtor::Runtime::AdResultType::Unavailable)
        notifyLayer->Show("ADS STILL NOT READY YET");
}

int GameManager::SecondsPlayed() const {
    // The cast drops the fraction, so 59.9 seconds count as 59.
    return static_cast<int>(Time::RealNow() - playTime);
}

}  // namespace Game
