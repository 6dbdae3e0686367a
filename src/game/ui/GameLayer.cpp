/*
 * Drives the in-game screen through the stages of a level. `OnLoadLevel` resets it to the start
 * view, `ReadyToPlay` enables the sword and picks a hint, and `StartPlay` swaps the start view for
 * the progress bar and shows that hint. `hintAfterStart` carries the hint between these calls, so
 * their order matters. Other methods report which parts of the screen are visible, and the click
 * handlers pass on to the game manager or change the level for testing.
 */
#include "game/ui/GameLayer.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/blade/SwordController.h"
#include "game/character/Character.h"
#include "game/dev/DevInput.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/PlayZone.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/SettingLayer.h"
#include "game/ui/ShopLayer.h"
#include "game/ui/TutorialOverlay.h"

namespace Game {

namespace {

// Compared with `<`, so level 1 gets the hint and level 2 does not.
constexpr int kFirstLevelWithoutHint = 2;
// Fainter than this, a graphic does not count as shown.
constexpr float kFaintestShown = 0.05f;

// Groups multiply on the way up to the root: 0.2 inside 0.2 leaves 0.04, which is below the
// faintest shown.
float AlphaOf(const Node& node) {
    float alpha = 1;
    for (const Node* up = &node; up; up = up->Parent()) {
        if (const auto* group = up->Get<AlphaGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

// Round the graphics of the node and below it that show; none when nothing does.
std::optional<Rect> ShownRectOf(Node& widget) {
    std::optional<Rect> area;
    for (const Graphic* graphic : widget.GetAllInChildren<Graphic>()) {
        // The graphic's own alpha counts too, so a clear one adds nothing to the area.
        if (graphic->color.a * AlphaOf(graphic->GetNode()) < kFaintestShown) continue;
        const Rect rect = ScreenRectOf(graphic->GetNode());
        // Grows to hold both: (0,0)-(10,10) and (5,5)-(20,8) give (0,0)-(20,10).
        area = area ? Rect{glm::min(area->min, rect.min), glm::max(area->max, rect.max)} : rect;
    }
    return area;
}

}  // namespace

void GameLayer::Describe(Schema<GameLayer>& schema) {
    schema.Required("swordController", &GameLayer::swordController)
        .Required("uiStart", &GameLayer::uiStart)
        .Required("levelProcess", &GameLayer::levelProcess)
        .Required("levelText", &GameLayer::levelText)
        .Required("coinText", &GameLayer::coinText)
        .Required("hitTargetFX", &GameLayer::hitTargetFX)
        .Required("progressBar", &GameLayer::progressBar)
        .Required("tutorial", &GameLayer::tutorial)
        .Required("tutorialTap", &GameLayer::tutorialTap)
        .Required("tutorialOverlay", &GameLayer::tutorialOverlay)
        .Required("startCue", &GameLayer::startCue)
        .Field("bladeStartText", &GameLayer::bladeStartText)
        .Field("handStartText", &GameLayer::handStartText)
        .Field("ui", &GameLayer::ui)
        .Field("input", &GameLayer::input)
        .Field("inputColor", &GameLayer::inputColor)
        .Handler("OnChooseLevel", &GameLayer::OnChooseLevel)
        .Handler("OnSetColor", &GameLayer::OnSetColor)
        .Handler("OnClickOffBG", &GameLayer::OnClickOffBG)
        .Handler("OnClickHiddenButton", &GameLayer::OnClickHiddenButton)
        .Handler("OnClickSetting", &GameLayer::OnClickSetting)
        .Handler("OnClickSkin", &GameLayer::OnClickSkin)
        .Handler("OnClickPlay", &GameLayer::OnClickPlay)
        .Handler("OnClickNoAds", &GameLayer::OnClickNoAds);
}

// Collects the screen areas of the visible widgets, taking the children of `ui`, or of this node
// when `ui` is unset. The result is empty while the screen is hidden.
std::vector<GameLayer::Area> GameLayer::ShownAreas() const {
    std::vector<Area> areas;
    if (!GetNode().IsActiveInHierarchy()) return areas;
    const auto add = [&](Node& widget) {
        if (!widget.IsActiveInHierarchy()) return;
        if (const auto area = ShownRectOf(widget)) areas.push_back({&widget, *area});
    };
    for (Node* widget : (ui ? *ui : GetNode()).Children()) {
        // A plain group stands for the widgets in it.
        const bool isGroup = !widget->Get<Graphic>() && !widget->Get<RectTransform>();
        if (!isGroup) {
            add(*widget);
            continue;
        }
        // Goes down one level only: a group inside a group is added as a single area.
        for (Node* part : widget->Children()) add(*part);
    }
    add(*hitTargetFX->tapText);
    return areas;
}

bool GameLayer::IsTouchOfLevel(const Node* pressed) const {
    // Compares the nodes themselves, so a press on a child of either does not count, nor does a
    // null.
    return pressed && (pressed == &swordController->GetNode() || pressed == &hitTargetFX->GetNode());
}

void GameLayer::OnCreate() {
    EventCenter::RegisterEvent<&GameLayer::UpdateResource>(EventName::UpdateResource, *this);
}

void GameLayer::OnDestroy() {
    EventCenter::UnregisterEvent<&GameLayer::UpdateResource>(EventName::UpdateResource, *this);
}

void GameLayer::Show() {
    GetNode().SetActive(true);
    // The labels are rewritten at each showing. Of these, only the coins also follow an event in
    // between.
    UpdateUI();
    ReportShown("game", "auto_show");
}

void GameLayer::UpdateUI() {
    const int level = UserData::Instance().level;
    UpdateResource();
    levelText->text = "LEVEL " + std::to_string(level);
    levelProcess->SetProcess(level);
}

void GameLayer::UpdateResource() {
    coinText->text = std::to_string(UserData::Instance().coin);
}

void GameLayer::OnLoadLevel() {
    Show();
    uiStart->SetActive(true);
    swordController->GetNode().SetActive(false);
    progressBar->GetNode().SetActive(false);
    tutorial->SetActive(false);
    tutorialTap->SetActive(false);
    // A hint held for a level that never started must not show up in the next.
    hintAfterStart = nullptr;
    // A level can end with the prompt still up.
    hitTargetFX->Hide();
}

void GameLayer::ReadyToPlay() {
    tutorialTap->SetActive(false);
    // The fists' hint, held for the first touch when they were claimed before now, stays held.
    if (hintAfterStart.Get() != tutorialTap.Get())
        hintAfterStart = UserData::Instance().level < kFirstLevelWithoutHint ? tutorial : Ref<Node>();
    swordController->GetNode().SetActive(true);
}

void GameLayer::StartPlay() {
    uiStart->SetActive(false);
    progressBar->GetNode().SetActive(true);
    // Emptied as it is taken, so a second call shows no hint again.
    if (const Ref<Node> hint = std::exchange(hintAfterStart, nullptr)) hint->SetActive(true);
}

// Replaces the slash hint with the tap hint. While the game is paused it is only held, and
// `StartPlay` shows it; otherwise it appears at once.
void GameLayer::ShowTapHint() {
    tutorial->SetActive(false);
    if (GameManager::Inst->state == GameState::Pause) {
        hintAfterStart = tutorialTap;
    } else {
        tutorialTap->SetActive(true);
    }
}

// Being active is not enough, as words may be faded out by an `AlphaGroup` above them while their
// node stays active.
bool GameLayer::IsInstructing() const {
    const auto shows = [](const Node& words) {
        return words.IsActiveInHierarchy() && AlphaOf(words) >= kFaintestShown;
    };
    return shows(startCue->GetNode()) || shows(*tutorial) || shows(*tutorialTap) ||
           shows(*hitTargetFX->tapText) || shows(*tutorialOverlay->slashTutorial);
}

void GameLayer::OnLateUpdate() {
    // With no play zone there is no level to ask about the player.
    if (!PlayZone::Inst) return;
    const bool holdsHands = Player().HoldsHands();
    const std::string& startText = holdsHands ? handStartText : bladeStartText;
    // An empty text in the content leaves the label as it is, and an unchanged one is not set
    // again each frame.
    if (!startText.empty() && startCue->text != startText) startCue->SetText(startText);
    // What the moment asks for replaces the hint of the level's start.
    if (hitTargetFX->tapText->IsActiveInHierarchy() ||
        tutorialOverlay->slashTutorial->IsActiveInHierarchy()) {
        tutorial->SetActive(false);
        tutorialTap->SetActive(false);
    }
}

void GameLayer::OnClickPlay() {
    GameManager::Inst->StartPlay();
}

void GameLayer::OnClickSetting() {
    Hide();
    GameManager::Inst->settingLayer->Show();
}

void GameLayer::OnClickSkin() {
    GameManager::Inst->shopLayer->Show();
}

void GameLayer::OnChooseLevel() {
    const std::optional<int> level = DevInput::ReadLevel(input->GetText());
    // Input that gives no level changes nothing.
    if (!level) return;
    // Set before the load, so that the chosen level is the one the game goes on with.
    UserData::Instance().level = *level;
    GameManager::Inst->CloseScreens();
    GameManager::Inst->LoadLevel();
}

void GameLayer::OnSetColor() {
    if (const auto color = DevInput::ReadColor(inputColor->GetText()))
        Player().camera->SetBackgroundColor(*color);
}

void GameLayer::OnClickOffBG() {
    // Relies on the map's layout: the background must be the first child of the map's first child.
    // Each click flips it.
    Node& background = LevelManager::Inst->currentMap->GetNode().Child(0).Child(0);
    background.SetActive(!background.IsActive());
}

}  // namespace Game
