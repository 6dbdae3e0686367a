// Turns a handler into a callback that a service may call from any thread, at any time.
#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <mutex>

namespace Engine {
class World;
}

namespace Zamtor::Runtime {

// The way into the current world for other threads. It may outlive that world, and then drops what it gets.
class MainThreadInbox {
public:
    static std::shared_ptr<MainThreadInbox> OfCurrentWorld();

    void Post(std::function<void()> work);

private:
    class Keeper;

    std::mutex mutex;
    Engine::World* world = nullptr;
};

// The handler runs on the main thread, early in a later frame, unless `owner` is gone by then.
template <class Handler>
auto OnMainThread(Engine::Object& owner, Handler handler) {
    return
        [inbox = MainThreadInbox::OfCurrentWorld(), alive = Engine::Ref(&owner), handler](auto... arguments) {
            inbox->Post([alive, handler, arguments...] {
                if (alive) handler(arguments...);
            });
        };
}

template <class Target, class Owner, class... Args>
auto OnMainThread(Target& target, void (Owner::*method)(Args...)) {
    return OnMainThread(target, [&target, method](Args... arguments) { (target.*method)(arguments...); });
}

}  // namespace Zamtor::Runtime
