// A few words in the world, over the lane. They read from afar, and fade before they reach the in-level
// display, so that they never pass under its texts.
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

private:
    void OnLateUpdate() override;

    float shown = 1;
};

}  // namespace Game
