// Typed values under string keys that outlast the run. Any type with a `ValueFormat` can be stored.
// Main thread only.
#pragma once

#include "services/common/Value.h"

namespace Services {

class SaveStore {
public:
    virtual ~SaveStore() = default;

    // The stored value; `fallback` when there is none, or, with a warning, when it is of another type.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Value* stored = Find(key);
        if (!stored) return fallback;
        if (std::optional<T> value = stored->As<T>()) return std::move(*value);
        WarnOfWrongType(key);
        return fallback;
    }

    template <class T>
    bool Set(std::string key, const T& value) {
        return SetAll({{std::move(key), Value::From(value)}});
    }

    // Stores several keys as one write, which lasts wholly or not at all. A failure is logged and returns
    // false; the values then still read back during this run, and go out with the next write.
    virtual bool SetAll(const Value::Map& entries) = 0;

    // Null when nothing is stored under the key. Valid until the next write.
    virtual const Value* Find(std::string_view key) const = 0;

private:
    static void WarnOfWrongType(std::string_view key);
};

// A store that lasts only as long as the object.
class MemorySaveStore : public SaveStore {
public:
    bool SetAll(const Value::Map& entries) override;
    const Value* Find(std::string_view key) const override;

protected:
    // Says whether anything changed.
    bool Merge(const Value::Map& entries);

    Value::Map values;
};

}  // namespace Services
