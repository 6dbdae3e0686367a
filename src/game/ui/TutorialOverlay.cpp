#include "game/ui/TutorialOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kHintDelay = 1;

}  // namespace

void TutorialOverlay::Describe(Schema<TutorialOverlay>& schema) {
    schema.Required("panel", &TutorialOverlay::panel)
        .Required("slashTutorial", &TutorialOverlay::slashTutorial);
}

void TutorialOverlay::Show(Node& node, bool isShowSlashTut) {
    Follow(&node);
    Slave::CrossFadeAnimation(panel->Require<Animator>(), "ZoomIn", Constant::SoftTransitionTime);
    // A level that has just ended has hidden the screen that this is on.
    if (!isShowSlashTut || !GetNode().IsActiveInHierarchy()) return;
    // The fists do not slash; the tap hint has told how they are used.
    if (Player().HoldsHands()) return;
    StopAllRoutines();
    StartRoutine(ShowHintLater());
}

Routine TutorialOverlay::ShowHintLater() {
    slashTutorial->SetActive(false);
    co_await Seconds(kHintDelay);
    slashTutorial->SetActive(true);
}

}  // namespace Game
