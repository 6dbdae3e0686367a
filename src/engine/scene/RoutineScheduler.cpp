/*
 * Runs routines in passes: a co_await records in the RoutineState what is waited for, and a later
 * pass resumes the routines that are due. Start lists the state and takes the first step at once.
 * Step resumes the innermost coroutine and ends the routine when it finishes or fails. Ended
 * states stay listed until ResumeAtEndOfFrame erases them, so a pass has to skip them.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// Frame times are floats, so their sum can fall a hair short of the round number it stands for.
constexpr double kTimeSlack = 1e-6;

}  // namespace

struct RoutineState {
    const Clock* clock = nullptr;
    Component* owner = nullptr;
    Routine routine;
    // The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    // Starts as Frame, so the first step resumes without asking a condition.
    Wait wait;
    double wakeTime = 0;
    uint64_t waitFrame = 0;
    bool stepping = false;
    bool ended = false;

    // A routine cannot be freed from inside its own step, so then the step's end does it.
    void End() {
        // Set even during a step: handles read as stopped at once, and Step calls End again to
        // free the coroutine.
        ended = true;
        if (stepping) return;
        routine = {};
        wait = {};
    }

    bool IsDueAfterUpdates() const {
        // A wait begun in frame 7 is first due in frame 8, even if this pass comes later in frame
        // 7.
        if (waitFrame == clock->Frame()) return false;
        switch (wait.kind) {
            case Wait::Kind::Frame:
            case Wait::Kind::Condition: return true;
            case Wait::Kind::Seconds: return clock->Now() + kTimeSlack >= wakeTime;
            case Wait::Kind::RealSeconds: return clock->RealNow() + kTimeSlack >= wakeTime;
            default: return false;
        }
    }
};

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineState& state = *waiting.promise().state;
    state.waiting = waiting;
    state.waitFrame = state.clock->Frame();
    // Seconds(0.5) at time 10 gives 10.5, due in the first later frame whose clock reads 10.499999
    // or more.
    state.wakeTime = seconds + (kind == Kind::RealSeconds ? state.clock->RealNow() : state.clock->Now());
    state.wait = std::move(*this);
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait Seconds(double gameSeconds) {
    return {Wait::Kind::Seconds, gameSeconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->End();
}

Wait RoutineHandle::operator co_await() const {
    // An empty handle is not running, so awaiting it goes on without suspending.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::vector<RoutineHandle>& owned) {
    const auto state = std::make_shared<RoutineState>();
    state->clock = &clock;
    state->owner = &owner;
    state->waiting = routine.coroutine;
    routine.coroutine.promise().state = state.get();
    state->routine = std::move(routine);
    routines.push_back(state);

    const RoutineHandle handle(state);
    std::erase_if(owned, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    // Listed before the first step, so that an owner stopping its routines during that step
    // reaches this one too.
    owned.push_back(handle);
    Step(*state);
    return handle;
}

void RoutineScheduler::Step(RoutineState& state) {
    state.stepping = true;
    const bool sound = Guarded(state.owner->GetNode(), [&] {
        if (state.wait.kind == Wait::Kind::Condition && !state.wait.condition()) return;
        state.waiting.resume();
        // A routine's exception does not leave resume(): the promise keeps it, and this rethrows
        // it inside the guard.
        state.routine.await_resume();
    });
    // Cleared before End, which would otherwise free nothing.
    state.stepping = false;
    if (!sound || state.ended || state.routine.coroutine.done()) state.End();
}

template <class IsDue>
void RoutineScheduler::ResumeWhere(IsDue isDue) {
    // Routines started during the pass lie beyond `count` and have had their step.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // A step may start routines and so grow the vector, but the state is on the heap and stays
        // put.
        RoutineState& state = *routines[i];
        if (!state.ended && isDue(state)) Step(state);
    }
}

void RoutineScheduler::ResumeAfterUpdates() {
    ResumeWhere([](const RoutineState& state) { return state.IsDueAfterUpdates(); });
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    ResumeWhere([](const RoutineState& state) { return state.wait.kind == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineState& state) { return state.wait.kind == Wait::Kind::EndOfFrame; });
    std::erase_if(routines, [](const auto& state) { return state->ended; });
}

}  // namespace Engine
