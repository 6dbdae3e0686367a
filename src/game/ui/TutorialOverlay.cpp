#include "game/ui/TutorialOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/bullet/DirectionBullet.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/Constant.h"
#include "game/level/PlayZone.h"
#include "game/obstacle/Chest.h"

namespace Game {

namespace {

constexpr float kHintDelay = 1;

}  // namespace

void TutorialOverlay::Describe(Schema<TutorialOverlay>& schema) {
    schema.Required("panel", &TutorialOverlay::panel)
        .Required("slashTutorial", &TutorialOverlay::slashTutorial)
        .Required("hintHand", &TutorialOverlay::hintHand);
}

void TutorialOverlay::OnCreate() {
    handRoll = hintHand->LocalEuler().z;
}

void TutorialOverlay::TurnHintAlong(const Node& node) {
    ActionCode stroke = ActionCode::Empty;
    if (const auto* shot = node.GetInParents<DirectionBullet>()) stroke = shot->direction;
    if (const auto* chest = node.GetInParents<Chest>()) stroke = chest->actionCode;
    // Screen angles turn anticlockwise, arrows clockwise.
    const float turn = -ArrowAngle(stroke);
    slashTutorial->SetLocalEuler({0, 0, turn});
    hintHand->SetLocalEuler({0, 0, handRoll - turn});
}

void TutorialOverlay::Show(Node& node, bool isShowSlashTut) {
    Follow(&node);
    Slave::CrossFadeAnimation(panel->Require<Animator>(), "ZoomIn", Constant::SoftTransitionTime);
    // The hint of an earlier showing does not come back with this one.
    StopAllRoutines();
    slashTutorial->SetActive(false);
    // A level that has just ended has hidden the screen that this is on.
    if (!isShowSlashTut || !GetNode().IsActiveInHierarchy()) return;
    // The fists do not slash; the tap hint has told how they are used.
    if (Player().HoldsHands()) return;
    TurnHintAlong(node);
    StartRoutine(ShowHintLater());
}

Routine TutorialOverlay::ShowHintLater() {
    slashTutorial->SetActive(false);
    co_await Seconds(kHintDelay);
    slashTutorial->SetActive(true);
}

}  // namespace Game
