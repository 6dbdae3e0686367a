// The screen that stands over a level from its load to its end: level, coins, progress, hints and the
// blade panel.
#pragma once

#include "game/ui/Layer.h"

namespace Engine {
class TextField;
}

namespace Game {

class HitTargetFX;
class LevelProgress;
class SwordController;
class TutorialOverlay;

class GameLayer : public Layer {
public:
    static void Describe(Schema<GameLayer>& schema);

    void Show();
    void Hide() { GetNode().SetActive(false); }
    void UpdateUI();

    // The stages of a level, in order.
    void OnLoadLevel();
    void ReadyToPlay();
    void StartPlay();

    // Tells how the hands are used once the run is under way.
    void ShowTapHint();
    // Whether one of the display's instructions shows: the start cue, a hint, the tap prompt's words or the
    // slash tutorial's hint. While one does, the words of the world keep quiet, so that the player is told
    // one thing at a time.
    bool IsInstructing() const;

    void OnClickPlay();
    void OnClickSetting();
    void OnClickSkin();
    void OnClickNoAds() {}
    // Called around jumps, dashes and swings. The blade stays usable throughout.
    void DisableInputAction() {}
    void EnableInputAction() {}

    // For the developer panel. The first two read `input` and `inputColor`.
    void OnChooseLevel();
    void OnSetColor();
    void OnClickOffBG();
    void OnClickHiddenButton() { ui->SetActive(!ui->IsActive()); }

    // Whether a press that went to this node is a touch of the level itself, and so may be a tap on the
    // world: one on the blade panel or on the tap prompt, whose tap is also the throw. A press on a button, a
    // field or a popup is not.
    bool IsTouchOfLevel(const Node* pressed) const;

    // A rectangle of the screen that a shown widget takes, in pixels.
    struct Area {
        const Node* widget;
        Rect rect;
    };
    // One for each of the display's shown widgets. What the world shows keeps out of them.
    std::vector<Area> ShownAreas() const;

    Ref<SwordController> swordController;
    // What shows until play starts.
    Ref<Node> uiStart;
    Ref<LevelProgress> levelProcess;
    Ref<Text> levelText;
    Ref<Text> coinText;
    Ref<HitTargetFX> hitTargetFX;
    Ref<Slider> progressBar;
    // The slash hint of the first level, and the tap hint of the hands.
    Ref<Node> tutorial;
    Ref<Node> tutorialTap;
    Ref<TutorialOverlay> tutorialOverlay;
    // The words of the start cue, which say how the first touch is made with what the player holds.
    Ref<Text> startCue;
    std::string bladeStartText;
    std::string handStartText;
    // What the developer panel hides, and its fields.
    Ref<Node> ui;
    Ref<TextField> input;
    Ref<TextField> inputColor;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void UpdateResource();

    // The hint that waits for the run to start, since until then the start cue is the instruction.
    Ref<Node> hintAfterStart;
};

}  // namespace Game
