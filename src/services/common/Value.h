// A value of the kinds that the services store and exchange: nothing, a flag, a number, a text, or a list or
// map of further values. `ValueFormat<T>` converts the program's own types to and from it.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

// Specialise with `static Value Write(const T&)` and `static std::optional<T> Read(const Value&)`.
// Read gives nothing for a value of another type, or one that T cannot hold.
template <class T>
struct ValueFormat;

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;  // In the order written.
    // The unsigned alternative holds only what is too large for the signed one.
    using Data =
        std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, List, Map>;

    Value();
    Value(bool flag);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(List list);
    Value(Map map);
    template <std::signed_integral T>
    Value(T number) : Value(std::in_place, std::int64_t{number}) {}
    template <std::unsigned_integral T>
    Value(T number) : Value(std::in_place, std::uint64_t{number}) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    template <class T>
    static Value From(const T& value) {
        return ValueFormat<T>::Write(value);
    }

    template <class T>
    std::optional<T> As() const {
        return ValueFormat<T>::Read(*this);
    }

    // The entry of a map as a T; nothing when this is no map, or the entry is missing or of another type.
    template <class T>
    std::optional<T> Member(std::string_view key) const {
        const Value* entry = Find(key);
        return entry ? entry->As<T>() : std::nullopt;
    }

    // The alternative itself, or null when another is held.
    template <class Alternative>
    const Alternative* If() const {
        return std::get_if<Alternative>(&data);
    }

    const Value* Find(std::string_view key) const;
    const Data& Contents() const { return data; }
    bool operator==(const Value& other) const;

private:
    Value(std::in_place_t, std::int64_t number);
    Value(std::in_place_t, std::uint64_t number);

    Data data;
};

template <>
struct ValueFormat<Value> {
    static Value Write(const Value& value) { return value; }
    static std::optional<Value> Read(const Value& value) { return value; }
};

template <class T>
requires std::same_as<T, bool> || std::same_as<T, std::string>
struct ValueFormat<T> {
    static Value Write(const T& value) { return value; }
    static std::optional<T> Read(const Value& value) {
        if (const T* held = value.If<T>()) return *held;
        return std::nullopt;
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct ValueFormat<T> {
    using Limits = std::numeric_limits<T>;

    static Value Write(T value) { return value; }
    static std::optional<T> Read(const Value& value) {
        if (const auto* number = value.If<std::int64_t>()) return Narrow(*number);
        if (const auto* number = value.If<std::uint64_t>()) return Narrow(*number);
        return std::nullopt;
    }

private:
    static std::optional<T> Narrow(auto number) {
        // The plus signs widen character types, which the safe comparisons refuse.
        if (std::cmp_less(number, +Limits::min()) || std::cmp_greater(number, +Limits::max())) {
            return std::nullopt;
        }
        return static_cast<T>(number);
    }
};

template <std::floating_point T>
struct ValueFormat<T> {
    static Value Write(T value) { return static_cast<double>(value); }
    static std::optional<T> Read(const Value& value) {
        if (const auto* number = value.If<std::int64_t>()) return static_cast<T>(*number);
        if (const auto* number = value.If<std::uint64_t>()) return static_cast<T>(*number);
        const auto* number = value.If<double>();
        if (!number || std::abs(*number) > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*number);
    }
};

template <class T>
struct ValueFormat<std::vector<T>> {
    static Value Write(const std::vector<T>& items) {
        Value::List list;
        for (const T& item : items) list.push_back(Value::From(item));
        return list;
    }
    static std::optional<std::vector<T>> Read(const Value& value) {
        const auto* list = value.If<Value::List>();
        if (!list) return std::nullopt;
        std::vector<T> items;
        for (const Value& entry : *list) {
            std::optional<T> item = entry.As<T>();
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
};

// The number that a map key spells in decimal, with nothing before or after it.
std::optional<int> ParseIntegerKey(std::string_view key);

template <class T>
struct ValueFormat<std::map<int, T>> {
    static Value Write(const std::map<int, T>& items) {
        Value::Map map;
        for (const auto& [key, item] : items) map.emplace_back(std::to_string(key), Value::From(item));
        return map;
    }
    static std::optional<std::map<int, T>> Read(const Value& value) {
        const auto* map = value.If<Value::Map>();
        if (!map) return std::nullopt;
        std::map<int, T> items;
        for (const auto& [text, entry] : *map) {
            const std::optional<int> key = ParseIntegerKey(text);
            std::optional<T> item = entry.template As<T>();
            if (!key || !item) return std::nullopt;
            items.insert_or_assign(*key, std::move(*item));
        }
        return items;
    }
};

}  // namespace Services
