// Names and numbers that several parts of the game must agree on.
#pragma once

#include <array>

namespace Game::Constant {

// Animator states.
inline constexpr const char* StateDeath = "Die";
inline constexpr const char* StateFalling = "Falling";
inline constexpr const char* StateIdle = "Idle";
inline constexpr const char* StateRun = "Run";
inline constexpr const char* StateHit = "Hit";
inline constexpr const char* StateDash = "Dash";
inline constexpr const char* StateShoot = "Shoot";
inline constexpr const char* StateMeleeAttack = "MeleeAttack";
inline constexpr const char* StateJump = "Jump";
inline constexpr const char* StateLanding = "Landing";
inline constexpr const char* StateRopeThrow = "Rope_Throw";

// Tags that the code itself looks for.
inline constexpr const char* TagPlayer = "Player";
inline constexpr const char* TagBullet = "Bullet";
// Whatever a tap throws a shuriken at.
inline constexpr const char* TagActive = "Active";

// The payload key of the analytics records.
inline constexpr const char* AnalyticsParam = "params";

// The maps on which the hands are offered.
inline constexpr std::array levelShowPower{7, 11, 18, 22, 25};
inline constexpr int StartLevel = 1;

inline constexpr float ActionTime = 0.2f;
// Cross-fade times: for what must show at once, and for everything else.
inline constexpr float TransitionTime = 0.1f;
inline constexpr float SoftTransitionTime = 0.2f;

inline constexpr float Default_Range = 0.6f;
inline constexpr float Slash_Damage = 100;

}  // namespace Game::Constant
