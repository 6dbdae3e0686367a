// The event hub. Raising an event calls its handlers at once, in the order of their registration;
// an exception in one ends the walk and reaches the raiser.
#pragma once

#include "game/Prelude.h"
#include "game/flow/EventName.h"
#include "game/flow/Payload.h"

namespace Game {

class EventCenter {
public:
    // `Method` takes (EventName, const Payload&), or nothing when it needs neither:
    //     EventCenter::RegisterEvent<&Door::OnWin>(EventName::WinLevel, *this);
    // A handler registered twice is called twice. None is called after its owner is destroyed.
    template <auto Method, class Owner>
    static void RegisterEvent(EventName eventName, Owner& owner) {
        Register(eventName, owner, CallerOf<Method>(Method));
    }

    // Removes the earliest such registration, if there is one.
    template <auto Method, class Owner>
    static void UnregisterEvent(EventName eventName, Owner& owner) {
        Unregister(eventName, owner, CallerOf<Method>(Method));
    }

    // Throws when a handler changes the list of the very event that is being raised.
    static void TriggerEvent(EventName eventName, const Payload& data = {});

private:
    using Caller = void (*)(Object& owner, EventName, const Payload&);
    struct Hub;

    template <auto Method, class Owner, class... Args>
    static Caller CallerOf(void (Owner::*)(Args...)) {
        return [](Object& owner, [[maybe_unused]] EventName eventName, [[maybe_unused]] const Payload& data) {
            if constexpr (sizeof...(Args) == 0) {
                (static_cast<Owner&>(owner).*Method)();
            } else {
                (static_cast<Owner&>(owner).*Method)(eventName, data);
            }
        };
    }

    static void Register(EventName eventName, Object& owner, Caller caller);
    static void Unregister(EventName eventName, Object& owner, Caller caller);
};

}  // namespace Game
