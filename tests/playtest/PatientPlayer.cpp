#include "playtest/PatientPlayer.h"

#include "engine/scene/Time.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "game/blade/SwordController.h"
#include "game/flow/GameManager.h"
#include "game/ui/GameLayer.h"
#include "runtime/ui/UIBtn.h"

namespace Playtest {

using namespace Game;

namespace {

constexpr int kMostFruitlessOffers = 3;

constexpr const char* kTakeHands = "Canvas/PowerUpLayer/**/GetItButton";
// The way on from each screen, the topmost screens first. It spends nothing and watches nothing.
constexpr const char* kWaysOn[] = {
    "HouseAds/AdCard/**/AdClose",           "Canvas/RateLayer/**/RateButton",
    "Canvas/NewSkinLayer/**/DeclineButton", "Canvas/NewSkinLayer/**/ClaimButton",
    "Canvas/PowerUpLayer/**/ClaimButton",   "Canvas/PowerUpLayer/**/NoThanksButton",
    "Canvas/EndLayer/**/NextButton",        "Canvas/EndLayer/**/CollectButton",
    "Canvas/EndLayer/**/RetryButton",
};

bool WouldGetPress(const Node* node, const Vec2& point) {
    return node && node->IsActiveInHierarchy() && Interface::Current().PressTargetAt(point) == node;
}

// A player goes for a button only once its screen has come in and it takes presses.
Node* FindPressable(const char* path) {
    Node* node = World::Current().Root().Find(path);
    if (!node || !WouldGetPress(node, ScreenRectOf(*node).Center())) return nullptr;
    const auto* button = node->Get<Zamtor::Runtime::UIBtn>();
    return !button || button->HasAppeared() ? node : nullptr;
}

}  // namespace

Vec2 PatientPlayer::Home() {
    return World::Current().GetScreen().Size() * Vec2(0.5f, 0.47f);
}

void PatientPlayer::Act() {
    const GameManager* game = GameManager::Inst;
    if (game && game->state == GameState::Playing && !control) {
        fruitlessOffers = 0;
        Play();
        return;
    }
    Rest();
    if (!control) {
        finger.Lift();
        control = game ? ChooseControl() : nullptr;
        if (!control) return;
        controlPoint = control->Get<SwordController>() ? Home() : ScreenRectOf(*control).Center();
        actAt = Time::RealNow() + ReactionTime();
    }
    if (Time::RealNow() < actAt || !finger.Tap(controlPoint)) return;
    if (control == World::Current().Root().Find(kTakeHands)) ++fruitlessOffers;
    control = nullptr;
}

Node* PatientPlayer::ChooseControl() const {
    if (takesHands && fruitlessOffers < kMostFruitlessOffers) {
        if (Node* offer = FindPressable(kTakeHands)) return offer;
    }
    for (const char* path : kWaysOn) {
        if (Node* button = FindPressable(path)) return button;
    }
    Node* bladePanel = &GameManager::Inst->gameLayer->swordController->GetNode();
    return GameManager::Inst->state == GameState::Pause && WouldGetPress(bladePanel, Home()) ? bladePanel
                                                                                             : nullptr;
}

}  // namespace Playtest
