// Picks one of a blend's clips at random each time its state is entered.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/Prelude.h"

namespace Game {

class RandomAnimation : public StateBehaviour {
public:
    std::string fieldName = "Blend";
    int numOfAnimation = 0;

    void OnStateEnter(Animator& animator) override;

    static void Describe(Schema<RandomAnimation>& schema);
};

}  // namespace Game
