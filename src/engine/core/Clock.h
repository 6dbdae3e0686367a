// Game time and real time, both advanced by whoever steps the frames.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine {

class Clock {
public:
    static constexpr float kLongestFrame = 1.0f / 3;
    static constexpr float kPhysicsStep = 0.02f;

    void Advance(float realSeconds) {
        ++frame;
        realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
        delta = holds > 0 ? 0 : realDelta * scale;
        realNow += realDelta;
        now += delta;
        physicsBacklog += delta;
    }

    // True once for every physics step that game time has passed.
    bool TakePhysicsStep() {
        if (physicsBacklog < kPhysicsStep) return false;
        physicsBacklog -= kPhysicsStep;
        return true;
    }
    // How far game time is on its way to the next physics step, from 0 to 1.
    float PhysicsStepFraction() const { return static_cast<float>(physicsBacklog / kPhysicsStep); }

    uint64_t Frame() const { return frame; }
    double Now() const { return now; }
    double RealNow() const { return realNow; }
    float Delta() const { return delta; }
    float RealDelta() const { return realDelta; }

    float Scale() const { return scale; }
    // Takes effect with the next frame.
    void SetScale(float value) { scale = std::max(value, 0.0f); }

    // Game time stands still while anyone holds it, whatever the scale, which is left as it is.
    void Hold() { ++holds; }
    void Release() { --holds; }
    bool IsHeld() const { return holds > 0; }

private:
    uint64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double physicsBacklog = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int holds = 0;
};

}  // namespace Engine
