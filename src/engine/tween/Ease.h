// The shapes of progress over time that tweens, animation keys and camera blends choose from.
#pragma once

namespace Engine {

// "In" starts slowly and "Out" ends slowly. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};
constexpr const char* EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InBack "
           "OutBack OutElastic OutBounce";
}

// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
float Eased(Ease ease, float t);

}  // namespace Engine
