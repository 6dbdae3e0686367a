// The slash tutorial: a panel that zooms in on something in the world, and then a hint: a hand that swipes
// across it the way that cuts it.
#pragma once

#include "game/ui/WorldMarker.h"

namespace Game {

class TutorialOverlay : public WorldMarker {
public:
    static void Describe(Schema<TutorialOverlay>& schema);

    void Show(Node& node, bool isShowSlashTut);

    // Its animator's "ZoomIn" state brings it in, and takes it away again.
    Ref<Node> panel;
    Ref<Node> slashTutorial;
    // Drawn upright, however the swipe is turned.
    Ref<Node> hintHand;

private:
    void OnCreate() override;
    // Along the arrow of what it shows, or from left to right where there is none.
    void TurnHintAlong(const Node& node);
    Routine ShowHintLater();

    float handRoll = 0;
};

}  // namespace Game
