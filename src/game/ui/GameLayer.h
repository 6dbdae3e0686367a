// The screen that stands over a level from its load to its end: level, coins, progress, hints and the
// blade panel.
#pragma once

#include "game/Prelude.h"

namespace Game {

class HitTargetFX;
class LevelProgress;
class SwordController;
class TutorialOverlay;

class GameLayer : public Component {
public:
    static void Describe(Schema<GameLayer>& schema);

    void Show();
    void Hide() { GetNode().SetActive(false); }
    void UpdateUI();

    // The stages of a level, in order.
    void OnLoadLevel();
    void ReadyToPlay();
    void StartPlay();

    void OnClickPlay();
    void OnClickNoAds() {}
    // Called around jumps, dashes and swings. The blade stays usable throughout.
    void DisableInputAction() {}
    void EnableInputAction() {}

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

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateResource();
};

}  // namespace Game
