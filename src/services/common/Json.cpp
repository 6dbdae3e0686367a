/*
 * Converts values to JSON text and back by way of an nlohmann document that keeps keys in
 * insertion order. Writing visits each value's variant recursively; reading parses under a depth
 * limit, then `ToMap` and `ToValue` call each other down the tree.
 */
#include "services/common/Json.h"

#include <nlohmann/json.hpp>

namespace Services::Json {
namespace {

using Document = nlohmann::ordered_json;

// Values are converted, compared and freed recursively, so a damaged file must not nest without end.
constexpr int kMaxDepth = 64;
constexpr int kIndent = 2;

struct ToDocument {
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Value::List& list) const {
        Document array = Document::array();
        for (const Value& item : list) array.push_back(std::visit(*this, item.Contents()));
        return array;
    }

    Document operator()(const Value::Map& map) const {
        Document object = Document::object();
        // A key that occurs twice in the map is written once, with the later value in the earlier
        // place.
        for (const auto& [key, item] : map) object[key] = std::visit(*this, item.Contents());
        return object;
    }
};

Value ToValue(const Document& document);

Value::Map ToMap(const Document& object) {
    Value::Map map;
    for (const auto& [key, item] : object.items()) map.emplace_back(key, ToValue(item));
    return map;
}

Value ToValue(const Document& document) {
    switch (document.type()) {
        case Document::value_t::boolean: return document.get<bool>();
        case Document::value_t::number_integer: return document.get<std::int64_t>();
        // The parser reports any non-negative integer as unsigned. The constructor of `Value`
        // moves it to the signed alternative when it fits, so a 5 reads back equal to the 5 that
        // was written.
        case Document::value_t::number_unsigned: return document.get<std::uint64_t>();
        case Document::value_t::number_float: return document.get<double>();
        case Document::value_t::string: return document.get<std::string>();
        case Document::value_t::object: return ToMap(document);
        case Document::value_t::array: {
            Value::List list;
            for (const Document& item : document) list.push_back(ToValue(item));
            return list;
        }
        default: return {};
    }
}

}  // namespace

std::string Write(const Value& value, Layout layout) {
    // An indent of -1 puts everything on one line. The default error handler would throw on bytes
    // that are not UTF-8.
    return std::visit(ToDocument{}, value.Contents())
        .dump(layout == Layout::Indented ? kIndent : -1, ' ', false, Document::error_handler_t::replace);
}

std::optional<Value::Map> ReadObject(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        // Returning false merely drops the element from the document, and parsing could still
        // succeed with a part left out. The flag makes the whole text be refused.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
    // Malformed text yields a discarded document instead of an exception, and that is no object
    // either.
    if (tooDeep || !document.is_object()) return std::nullopt;
    return ToMap(document);
}

}  // namespace Services::Json
