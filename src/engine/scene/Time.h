// The current world's clock, in the short form that gameplay code reads best in.
#pragma once

#include <cstdint>

namespace Engine::Time {

// Seconds of game time, which follows the time scale, and of real time, which does not.
float Delta();
float RealDelta();
double Now();
double RealNow();
uint64_t Frame();

float Scale();
void SetScale(float scale);

}  // namespace Engine::Time
