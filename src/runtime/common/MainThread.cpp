/*
 * The Keeper a world holds shares its inbox with callbacks, and clears the inbox's world pointer
 * when it is destroyed.
 */
#include "runtime/common/MainThread.h"

#include "engine/scene/World.h"

namespace Zamtor::Runtime {

// Lives in the world, and closes the inbox when that ends.
class MainThreadInbox::Keeper {
public:
    explicit Keeper(Engine::World& world) { inbox->world = &world; }
    ~Keeper() {
        const std::lock_guard lock(inbox->mutex);
        inbox->world = nullptr;
    }

    const std::shared_ptr<MainThreadInbox> inbox = std::make_shared<MainThreadInbox>();
};

std::shared_ptr<MainThreadInbox> MainThreadInbox::OfCurrentWorld() {
    return Engine::World::Current().Get<Keeper>().inbox;
}

void MainThreadInbox::Post(std::function<void()> work) {
    // Held across the call below, so that the Keeper cannot clear the pointer between the check
    // and its use.
    const std::lock_guard lock(mutex);
    if (world) world->Post(std::move(work));
}

}  // namespace Zamtor::Runtime
