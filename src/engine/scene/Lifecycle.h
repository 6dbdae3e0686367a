// Runs the steps that the frame owes to components, and owns what was destroyed until the frame ends,
// so that no callback ever returns into freed memory.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Lifecycle {
public:
    // Called at the creation step, which fixes the component's place in the order of updates.
    void Track(Component& component);
    void StartNextFrame(Component& component);
    void DestroyAtEndOfFrame(Node& node);
    void DestroyAtEndOfFrame(Component& component);
    void Bury(std::unique_ptr<Object> dead);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void FreeTheDead();

    static void NotifyPause(Node& root, bool paused);
    static void NotifyQuit(Node& root);

private:
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace Engine
