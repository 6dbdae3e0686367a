/*
 * Keeps the lists of components to start and update, the queues of what is to be destroyed, and
 * the objects already destroyed. Components enter the update lists when created but are skipped
 * until RunStarts has started them. The update lists hold plain pointers, which stay valid because
 * dead objects wait in the graveyard until FreeTheDead has removed them from those lists.
 */
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

template <class Call>
void ForEachCreated(Node& root, Call call) {
    // The search returns a list of its own and skips inactive nodes below the root. Each component
    // is checked again at its turn, since an earlier callback may have destroyed it.
    for (Component* component : root.GetAllInChildren<Component>()) {
        if (component->IsAlive() && component->IsCreated())
            Guarded(component->GetNode(), [&] { call(*component); });
    }
}

}  // namespace

void Lifecycle::Track(Component& component) {
    updating.push_back(&component);
    lateUpdating.push_back(&component);
}

void Lifecycle::StartNextFrame(Component& component) {
    starting.emplace_back(&component);
}

void Lifecycle::DestroyAtEndOfFrame(Node& node) {
    doomedNodes.emplace_back(&node);
}

void Lifecycle::DestroyAtEndOfFrame(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Lifecycle::Bury(std::unique_ptr<Object> dead) {
    graveyard.push_back(std::move(dead));
}

// The loops below go by index because the steps they call may append to the lists.

void Lifecycle::RunStarts() {
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        // A component disabled before its start is dropped here and queued again when next
        // enabled. One queued twice starts once.
        if (!component || !component->running || component->started) continue;
        component->started = true;
        Guarded(component->GetNode(), [&] { component->OnStart(); });
    }
    starting.clear();
}

void Lifecycle::RunUpdates() {
    for (size_t i = 0; i < updating.size(); ++i) {
        Component& component = *updating[i];
        if (component.running && component.started)
            Guarded(component.GetNode(), [&] { component.OnUpdate(); });
    }
    // The default OnUpdate clears `updates`, so a component without an override leaves the list
    // after its first turn. Removal waits until the loop is done, to keep the indices steady.
    std::erase_if(updating, [](const Component* component) { return !component->updates; });
}

void Lifecycle::RunLateUpdates() {
    for (size_t i = 0; i < lateUpdating.size(); ++i) {
        Component& component = *lateUpdating[i];
        if (component.running && component.started)
            Guarded(component.GetNode(), [&] { component.OnLateUpdate(); });
    }
    std::erase_if(lateUpdating, [](const Component* component) { return !component->lateUpdates; });
}

void Lifecycle::RunDestruction() {
    // Destroy steps may doom more objects, so this repeats until both queues stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Lifecycle::FreeTheDead() {
    if (graveyard.empty()) return;
    const auto isDead = [](const Component* component) { return component->dying; };
    // This reads each component's `dying` flag, so it must come before the graveyard is cleared.
    std::erase_if(updating, isDead);
    std::erase_if(lateUpdating, isDead);
    graveyard.clear();
}

void Lifecycle::NotifyPause(Node& root, bool paused) {
    ForEachCreated(root, [paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::NotifyQuit(Node& root) {
    ForEachCreated(root, [](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
