// The eight directions of a slash, named from where the stroke starts to where it ends.
#pragma once

namespace Game {

enum class ActionCode { Empty, T_to_B, B_to_T, TL_to_BR, L_to_R, BL_to_TR, TR_to_BL, R_to_L, BR_to_TL };
inline constexpr int kActionCodeCount = 9;

constexpr const char* EnumNames(ActionCode) {
    return "Empty T_to_B B_to_T TL_to_BR L_to_R BL_to_TR TR_to_BL R_to_L BR_to_TL";
}

// One slash gesture.
struct ActionInfo {
    ActionCode code = ActionCode::Empty;
    float angle = 0;
};

// How far an arrow that shows the direction is turned, in degrees clockwise from pointing right.
constexpr float ArrowAngle(ActionCode code) {
    switch (code) {
        case ActionCode::T_to_B: return 90;
        case ActionCode::B_to_T: return -90;
        case ActionCode::TL_to_BR: return 45;
        case ActionCode::BL_to_TR: return -45;
        case ActionCode::TR_to_BL: return 135;
        case ActionCode::R_to_L: return 180;
        case ActionCode::BR_to_TL: return -135;
        default: return 0;
    }
}

}  // namespace Game
