// What the game knows of the display, in pixels from the bottom-left corner. The platform layer,
// or a test, keeps it up to date.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {

struct Screen {
    // A desktop window stands for a phone's screen of this height.
    static constexpr float kPhoneHeightInches = 5.5f;

    int width = 540;
    int height = 960;
    // 0 when unknown.
    float dpi = 960 / kPhoneHeightInches;
    float keyboardHeight = 0;
    // What notches and rounded corners take from each edge.
    float insetLeft = 0, insetRight = 0, insetBottom = 0, insetTop = 0;
    // What a banner takes from the bottom edge.
    float bannerHeight = 0;

    Vec2 Size() const { return {width, height}; }
    // As wide as a phone's screen of this height, or as the screen when it is narrower: what sizes that
    // must suit a finger or an eye are shares of.
    float PhoneWidth() const { return std::min(static_cast<float>(width), height * 9.0f / 16); }
    Rect SafeArea() const {
        return {{insetLeft, std::max(insetBottom, bannerHeight)}, Size() - Vec2(insetRight, insetTop)};
    }
};

}  // namespace Engine
