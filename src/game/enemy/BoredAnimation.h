// Breaks up an idle state with a variation now and then. The state's blend has plain idling at the even
// values of "BoredAnimation" and the variations at the odd ones, so each is one glide away from idling.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/Prelude.h"

namespace Game {

class BoredAnimation : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator, float normalizedTime) override;

    static void Describe(Schema<BoredAnimation>& schema);

private:
    void ResetIdle();

    float _timeUntilBored = 0;
    int _numberOfBoredAnimations = 1;
    int _boredAnimation = 0;
    float _idleTime = 0;
    bool _isBored = false;
};

}  // namespace Game
