// A few words in the world, over the lane. They read from afar, and fade before they reach the in-level
// display, so that they never pass under its texts. They speak only during the run and while the display
// does not instruct, and say `handText` to a player with the fists, or nothing when there is none.
#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Game {

class Sign : public Component {
public:
    static void Describe(Schema<Sign>& schema);

    // Between 0 and 1: how much of the words shows.
    float Shown() const { return shown; }
    // Where the words are drawn, in pixels; none when they are behind the camera.
    std::optional<Rect> ScreenRect() const;

    // What it says when the fists are out; empty when it has nothing to say to them.
    std::string handText;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    // Between 0 and 1: how far the words are from the display's widgets.
    float ClearanceShare() const;

    float shown = 1;
    // What it says to the blade.
    std::string bladeText;
};

}  // namespace Game
