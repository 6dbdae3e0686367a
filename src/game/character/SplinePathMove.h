// Runs the character along a checkpoint's spline, which is most of every route.
#pragma once

#include "game/Prelude.h"

namespace Game {

class SplinePathMove : public Component {
public:
    static void Describe(Schema<SplinePathMove>& schema);

    void StartAction();
    void Stop();

    float speed = 0;
    // Added to `speed`. Near shots and slowing enemies write it, and the last write wins.
    float tempSpeed = 0;
    Ref<SplinePath> containerPath;

private:
    float GetSpeed() const { return speed + tempSpeed; }
    void Place(const Vec3& position, const Vec3& tangent);
    Routine Run();

    RoutineHandle moveCoroutine;
};

}  // namespace Game
