// Flies its camera from behind the character into the place it had at the start, watching the
// character for the first half of the way. Needs a `SmoothLookAt` beside it.
#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Game {

class CutScene : public Component {
public:
    // The parent during the move, and where below it the move starts.
    Ref<Node> characterHead;
    Vec3 TPSPos{0, 0.6f, -2};
    // Progress over normalised time.
    Curve curve = Curve::Linear();
    float duration = 1.5f;

    void SmoothTPStoFPS(std::function<void()> onDone = {});
    // Leaves the camera behind in the play zone.
    void SmoothFPStoTPS(Node* target = nullptr);
    void StopLookAt();

    static void Describe(Schema<CutScene>& schema);

private:
    static constexpr float kIdle = -1;

    void OnCreate() override;
    void OnUpdate() override;
    // The two moves as content calls them, without arguments.
    void FlyIn() { SmoothTPStoFPS(); }
    void StayBehind() { SmoothFPStoTPS(); }

    Vec3 oriFPSPos{};
    Quat oriRotation = kNoRotation;
    Vec3 startPos{};
    Vec3 targetPos{};
    float time = kIdle;
};

}  // namespace Game
