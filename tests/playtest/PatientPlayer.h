// A player who knows the way through every screen to the next level, starts it, and then leaves the
// playing to its subclass. By itself it is the idle player.
#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Playtest {

class PatientPlayer : public ScriptedPlayer {
public:
    // `takesHands`: whether it watches the advertisement for the hand power-up.
    PatientPlayer(uint64_t seed, bool takesHands) : ScriptedPlayer(seed), takesHands(takesHands) {}

    void Act() final;
    void StepAway() final;

protected:
    // Called before each frame of a level that is being played.
    virtual void Play() {}
    // Called instead while no level is.
    virtual void Rest() {}

    // Where the finger starts a level, clear of every button.
    static Vec2 Home();

private:
    // What to press next; none when there is nothing to do but wait.
    Node* ChooseControl() const;
    // Takes in where the control is, and reacts to it a moment later.
    void LookAtControl();
    // Whether the control is still there to be pressed, has kept still, and has been seen for long enough.
    bool KeepEyeOnControl();

    bool takesHands;
    // Presses of the offer's button that led to nothing, as when no advertisement fills.
    int fruitlessOffers = 0;
    Ref<Node> control;
    Rect controlRect{};
    Vec2 controlPoint{};
    double actAt = 0;
    // After stepping away, the player looks at the screen again before doing anything.
    double backAt = 0;
};

}  // namespace Playtest
