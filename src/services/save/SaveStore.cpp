/*
 * Keeps values as a list of key and value pairs, searched from the front, and merges new entries
 * into it.
 */
#include "services/save/SaveStore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Services {

void SaveStore::WarnOfWrongType(std::string_view key) {
    Engine::Log::Warning("The saved value \"{}\" is of the wrong type; using its default", key);
}

bool MemorySaveStore::SetAll(const Value::Map& entries) {
    Merge(entries);
    return true;
}

const Value* MemorySaveStore::Find(std::string_view key) const {
    const auto stored = std::ranges::find(values, key, &Value::Map::value_type::first);
    return stored == values.end() ? nullptr : &stored->second;
}

bool MemorySaveStore::Merge(const Value::Map& entries) {
    bool changed = false;
    for (const auto& [key, value] : entries) {
        const auto stored = std::ranges::find(values, key, &Value::Map::value_type::first);
        // A known key keeps its place in the list. Storing 5 over 5 reports no change, which lets
        // a store with a file skip the write. If entries repeats a key, the last value stays.
        if (stored == values.end()) {
            values.emplace_back(key, value);
            changed = true;
        } else if (stored->second != value) {
            stored->second = value;
            changed = true;
        }
    }
    return changed;
}

}  // namespace Services
