/*
 * Drives a component through its create, enable, disable and destroy steps and keeps the handles
 * of its routines and delayed calls. Changes only set flags; Synchronize compares them with
 * `running` and calls the step that is due. The node calls it as well when its activity changes,
 * and Lifecycle supplies the later start and update steps.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Routine WaitThenCall(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

void StopAll(std::vector<RoutineHandle>& handles) {
    // The list is emptied before the first Stop, so handles added meanwhile do not disturb this
    // loop.
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    if (created) Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInHierarchy() || dying) {
        Log::Error("{}: cannot start a routine on an inactive node", node->Path());
        return {};
    }
    return World::Current().GetRoutines().Start(*this, std::move(routine), routines);
}

void Component::StopAllRoutines() {
    StopAll(routines);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call) {
    if (dying || !node->IsInWorld()) return {};
    return World::Current().GetRoutines().Start(*this, WaitThenCall(seconds, std::move(call)), delayedCalls);
}

void Component::CancelDelayedCalls() {
    StopAll(delayedCalls);
}

void Component::Destroy() {
    World::Current().GetLifecycle().DestroyAtEndOfFrame(*this);
}

void Component::DestroyNow() {
    if (dying) return;
    RunDestroyStep();
    Expire();
    const bool inWorld = node->IsInWorld();
    std::unique_ptr<Component> self = node->Release(*this);
    // The graveyard keeps the object alive for callbacks still on the stack. In a dormant tree it
    // is freed on return.
    if (inWorld) World::Current().GetLifecycle().Bury(std::move(self));
}

void Component::Synchronize() {
    if (!created && !dying && node->IsActiveInHierarchy()) {
        created = creating = true;
        World::Current().GetLifecycle().Track(*this);
        Guarded(*node, [this] { OnCreate(); });
        // While `creating` is set, a nested call cannot enable the component. If OnCreate calls
        // SetEnabled(false), OnEnable is therefore not run afterwards.
        creating = false;
    }
    const bool shouldRun = created && !creating && !dying && enabled && node->IsActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) World::Current().GetLifecycle().StartNextFrame(*this);
    Guarded(*node, [this] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyStep() {
    if (dying) return;
    // Set first, so that Synchronize runs OnDisable before OnDestroy and neither can start new
    // routines or delayed calls.
    dying = true;
    StopAllRoutines();
    CancelDelayedCalls();
    Synchronize();
    if (created) Guarded(*node, [this] { OnDestroy(); });
}

}  // namespace Engine
