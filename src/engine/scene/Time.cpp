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
    World::Current().GetClock().SetScale(scale);
}

}  // namespace Engine::Time
