// The nodes that the developer panel's button hides and shows in turn.
#pragma once

#include "game/Prelude.h"

namespace Game {

class removeBackGroundHandler : public Component {
public:
    static void Describe(Schema<removeBackGroundHandler>& schema);

    std::vector<Ref<Node>> backGroundObjects;
    // The active state that the next click gives them.
    bool toggleStatus = false;

private:
    void OnStart() override;
    void OnDisable() override;

    void TurnOffBG();
};

}  // namespace Game
