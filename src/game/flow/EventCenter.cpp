/*
 * Keeps one list of handlers for each event name in a Hub that belongs to the current world.
 * Registration and removal raise a counter beside the list, and TriggerEvent compares it after
 * each handler to notice a change beneath its walk.
 */
#include "game/flow/EventCenter.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Game {

struct EventCenter::Hub {
    struct Handler {
        Ref<Object> owner;
        Caller caller;
    };
    struct Handlers {
        std::vector<Handler> list;
        // A count shows even an addition and a removal that together leave the list's size as it
        // was.
        unsigned changes = 0;
    };

    static Handlers& Of(EventName eventName) {
        return World::Current().Get<Hub>().eventDictionary[eventName];
    }

    // Inserting into a std::map leaves references to its elements valid, so a handler may register
    // for another event during a raise.
    std::map<EventName, Handlers> eventDictionary;
};

void EventCenter::Register(EventName eventName, Object& owner, Caller caller) {
    Hub::Handlers& handlers = Hub::Of(eventName);
    // Entries of destroyed owners are skipped when raising and dropped here, at the next
    // registration.
    std::erase_if(handlers.list, [](const Hub::Handler& handler) { return !handler.owner; });
    handlers.list.push_back({&owner, caller});
    ++handlers.changes;
}

void EventCenter::Unregister(EventName eventName, Object& owner, Caller caller) {
    Hub::Handlers& handlers = Hub::Of(eventName);
    const auto found = std::ranges::find_if(handlers.list, [&](const Hub::Handler& handler) {
        return handler.owner.Get() == &owner && handler.caller == caller;
    });
    if (found == handlers.list.end()) return;
    handlers.list.erase(found);
    ++handlers.changes;
}

void EventCenter::TriggerEvent(EventName eventName, const Payload& data) {
    const Hub::Handlers& handlers = Hub::Of(eventName);
    const unsigned changesBefore = handlers.changes;
    for (size_t i = 0; i < handlers.list.size(); ++i) {
        if (Object* owner = handlers.list[i].owner) handlers.list[i].caller(*owner, eventName, data);
        if (handlers.changes != changesBefore) {
            throw std::logic_error("the handlers of an event were changed while it was being raised");
        }
    }
}

}  // namespace Game
