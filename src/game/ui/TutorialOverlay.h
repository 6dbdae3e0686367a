// The slash tutorial: a panel that zooms in on something in the world, and then a hint.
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

private:
    Routine ShowHintLater();
};

}  // namespace Game
