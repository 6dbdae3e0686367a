#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace Engine::Time {

float Delta() {
    return World::Current().GetClock().Delta();
}

float RealDelta() {
    return World::Current().GetClock().RealDelta();
}

double Now() {
    return World::Current().GetClock().Now();
}

double RealNow() {
    return World::Current().GetClock().RealNow();
}

uint64_t Frame() {
    return World::Current().GetClock().Frame();
}

float Scale() {
    return World::Current().GetClock().Scale();
}

void SetScale(float scale) {
    // A frame takes a physics step for each bit of game time, so an endless scale would never let it end.
    constexpr float kFastest = 20;
    World::Current().GetClock().SetScale(std::min(scale, kFastest));
}

}  // namespace Engine::Time
