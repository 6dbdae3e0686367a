/*
 * Stores an event's values in a small list that is searched from the front by key.
 */
#include "game/flow/Payload.h"

#include <stdexcept>

namespace Game {

void Payload::Set(std::string_view key, std::any value) {
    // Removing the old entry first keeps keys unique, so setting a key twice replaces its value.
    std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    entries.emplace_back(key, std::move(value));
}

const std::any* Payload::FindAny(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

void Payload::ThrowMissing(std::string_view key) {
    throw std::invalid_argument("the event carries no fitting value under \"" + std::string(key) + '"');
}

}  // namespace Game
