// A piece of behaviour on a node. Subclasses override the steps they need. Include Node.h to use one.
//
// A constructor only sets values: templates are built away from the world, on any thread.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace Engine {

class Node;

class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True from the enable step to the disable step.
    bool IsActiveAndEnabled() const { return running; }
    // The creation step has begun: the node has been active at some time.
    bool IsCreated() const { return created; }

    // Runs the routine's first step at once. It stops when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls back after so much game time, even if the node is inactive by then.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);
    void CancelDelayedCalls();

    // Removes the component from its node at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();

protected:
    // Once, when the node is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which it is enabled, before any update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after a creation step. Handles to the dying tree still hold.
    virtual void OnDestroy() {}
    // The game goes to the background (true) or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    // Private, so that no override calls them: these defaults take the component off the frame's lists.
    virtual void OnUpdate() { updates = false; }
    virtual void OnLateUpdate() { lateUpdates = false; }

    // Runs whichever of the creation, enable and disable steps the component's state calls for.
    void Synchronize();
    void RunDestroyStep();

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    bool updates = true;
    bool lateUpdates = true;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> delayedCalls;
};

}  // namespace Engine
