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
// A control that moves or grows by more than this share of its size since it was last looked at is looked
// at afresh: a screen that pops in is read once it has come to rest.
constexpr float kSettledShare = 0.04f;

// A full-screen advertisement, which covers the game, and holds it, until it is closed.
constexpr const char* kAdCard = "HouseAds/AdCard";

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

bool IsAdCardUp() {
    const Node* card = World::Current().Root().Find(kAdCard);
    return card && card->IsActiveInHierarchy();
}

bool HasMoved(const Rect& from, const Rect& to) {
    const float tolerance = kSettledShare * std::min(from.Size().x, from.Size().y);
    return glm::distance(from.Center(), to.Center()) > tolerance ||
           glm::any(glm::greaterThan(glm::abs(from.Size() - to.Size()), Vec2(tolerance)));
}

}  // namespace

Vec2 PatientPlayer::Home() {
    return World::Current().GetScreen().Size() * Vec2(0.5f, 0.47f);
}

void PatientPlayer::StepAway() {
    finger.Lift();
    control = nullptr;
    Rest();
    backAt = Time::RealNow() + ReactionTime();
}

void PatientPlayer::Act() {
    if (Time::RealNow() < backAt) return;
    const GameManager* game = GameManager::Inst;
    if (game && game->state == GameState::Playing && !control && !IsAdCardUp()) {
        fruitlessOffers = 0;
        Play();
        return;
    }
    Rest();
    if (!control) {
        finger.Lift();
        control = game ? ChooseControl() : nullptr;
        if (!control) return;
        LookAtControl();
    }
    if (!finger.IsDown() && !KeepEyeOnControl()) return;
    if (!finger.Tap(controlPoint)) return;
    if (control == World::Current().Root().Find(kTakeHands)) ++fruitlessOffers;
    control = nullptr;
}

void PatientPlayer::LookAtControl() {
    controlRect = ScreenRectOf(*control);
    controlPoint = control->Get<SwordController>() ? Home() : controlRect.Center();
    actAt = Time::RealNow() + ReactionTime();
}

bool PatientPlayer::KeepEyeOnControl() {
    Node* node = control;
    const bool isThere =
        node && WouldGetPress(node, node->Get<SwordController>() ? Home() : ScreenRectOf(*node).Center());
    if (!isThere) {
        // Gone, or covered by something that came up in front of it.
        control = nullptr;
        return false;
    }
    if (HasMoved(controlRect, ScreenRectOf(*node))) LookAtControl();
    return Time::RealNow() >= actAt;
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
