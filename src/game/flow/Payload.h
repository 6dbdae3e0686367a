// What an event carries: values of any type under string keys, or nothing at all.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The records that analytics reads, under `Constant::AnalyticsParam`.
struct DesignParams {
    std::string name;
    std::string screen;
    std::string source;
};

struct LevelParams {
    int level = 0;
    // Whole seconds.
    int duration = 0;
    double progress = 0;
};

struct CurrencyParams {
    int amount = 0;
    std::string name;
    std::string reason;
};

class Payload {
public:
    // The other keys, with an `EnemyType`, a `Ref<Collider>`, a `RaycastHit` and a `std::string`.
    static constexpr std::string_view kType = "type";
    static constexpr std::string_view kCollider = "collider";
    static constexpr std::string_view kHitInfo = "hitInfo";
    static constexpr std::string_view kTag = "tag";

    Payload() = default;
    Payload(std::string_view key, std::any value) { Set(key, std::move(value)); }

    bool IsNone() const { return entries.empty(); }
    void Set(std::string_view key, std::any value);

    // None when the key is missing or holds another type.
    template <class T>
    const T* Find(std::string_view key) const {
        return std::any_cast<T>(FindAny(key));
    }
    // As `Find`, but throws instead.
    template <class T>
    const T& At(std::string_view key) const {
        const T* value = Find<T>(key);
        if (!value) ThrowMissing(key);
        return *value;
    }

private:
    const std::any* FindAny(std::string_view key) const;
    [[noreturn]] static void ThrowMissing(std::string_view key);

    std::vector<std::pair<std::string, std::any>> entries;
};

}  // namespace Game
