/*
 * Stores, searches and compares the variant behind `Value`, and parses integer map keys.
 */
#include "services/common/Value.h"

#include <charconv>

namespace Services {

Value::Value() = default;
Value::Value(bool flag) : data(flag) {}
Value::Value(double number) : data(number) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(List list) : data(std::move(list)) {}
Value::Value(Map map) : data(std::move(map)) {}
Value::Value(std::in_place_t, std::int64_t number) : data(number) {}

Value::Value(std::in_place_t, std::uint64_t number) : data(number) {
    // Keeps one form for each integer: 7 becomes signed, while 2^63 stays unsigned. Equality needs
    // this, as variants holding different alternatives are never equal.
    if (std::in_range<std::int64_t>(number)) data = static_cast<std::int64_t>(number);
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const Value* Value::Find(std::string_view key) const {
    if (const Map* map = If<Map>()) {
        // The first of several equal keys wins. The pointer leads into this value, so changing or
        // destroying the map can invalidate it.
        for (const auto& [name, value] : *map) {
            if (name == key) return &value;
        }
    }
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    return data == other.data;
}

std::optional<int> ParseIntegerKey(std::string_view key) {
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, number);
    // "12x" stops early, an empty key has no digits and "99999999999" overflows an int, so all
    // three give nothing. "007" passes as 7.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace Services
