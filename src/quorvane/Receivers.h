// One list of those who want to hear of a game event. They are called from the last added to the first.
#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Quorvane {

// An exception from a receiver passes to the raiser, and the remaining receivers are not called.
class Receivers {
public:
    // Takes the event's value; null when it has none.
    using Call = std::function<void(const void* payload)>;

    // Tells receivers apart: a listener, or one method of one target.
    class Identity {
    public:
        explicit Identity(const void* listener) : target(listener) {}

        template <class Method>
        Identity(const Engine::Object& owner, Method pointer) : target(&owner) {
            static_assert(sizeof pointer <= sizeof method);
            std::memcpy(method.data(), &pointer, sizeof pointer);
        }

        bool operator==(const Identity&) const = default;

    private:
        const void* target;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
    };

    // Ignores a receiver that is in the list already. One with an owner drops out when that is destroyed.
    void Add(Identity identity, Engine::Object* owner, Call call);
    void Remove(Identity identity);
    void Clear();

    // Receivers may change the list meanwhile: those removed are not called, and those added wait for the
    // next time.
    void Notify(const void* payload) const;

private:
    struct Entry;

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace Quorvane
