// Keeps the world's waiting routines and resumes them in the order in which they were started.
#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace Engine {

class Clock;
class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}

    // Runs the first step before it returns. `owned` is the owner's list, from which it stops them.
    RoutineHandle Start(Component& owner, Routine routine, std::vector<RoutineHandle>& owned);

    void ResumeAfterUpdates();
    void ResumeAfterPhysicsStep();
    void ResumeAtEndOfFrame();

private:
    template <class IsDue>
    void ResumeWhere(IsDue isDue);
    static void Step(RoutineState& state);

    const Clock& clock;
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Engine
