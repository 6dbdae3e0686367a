/*
 * Converts YAML text into a tree of `Data` and gives checked access to it. `YamlReader` copies the
 * nodes of yaml-cpp recursively, so nothing of the library remains in the result. The accessors
 * test the kind of a value and complain through `Expected` and `Fail`, which put the file and line
 * in front.
 */
#include "engine/content/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

// Serves one file: `values` counts over the whole recursion, and each value shares the one string
// with the file's name.
class YamlReader {
public:
    explicit YamlReader(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    Data Read(const YAML::Node& source, int line, int depth) {
        Data data;
        data.file = file;
        data.line = line;
        // The file and line are set before this, since `Fail` prints them. An alias is expanded at
        // each use, so the count is of expanded values: nine nested levels of ten aliases each
        // would make a billion.
        if (depth > kDeepest || ++values > kMostValues)
            data.Fail("expected a smaller file; does an alias hold itself?");
        // A null node matches none of the branches and keeps the kind `Null`.
        if (source.IsScalar()) {
            data.kind = Data::Kind::Scalar;
            data.text = source.Scalar();
        } else if (source.IsSequence()) {
            data.kind = Data::Kind::List;
            for (const YAML::Node& item : source) data.items.push_back(Read(item, LineOf(item), depth + 1));
        } else if (source.IsMap()) {
            data.kind = Data::Kind::Map;
            for (const auto& entry : source) {
                // The line is that of the key, so a value that is empty or begins further down is
                // still reported where its name stands.
                Data value = Read(entry.second, LineOf(entry.first), depth + 1);
                if (!entry.first.IsScalar()) value.Fail("expected a name before the colon");
                value.key = entry.first.Scalar();
                // `Find` needs the kind `Map`, which is set above. It sees the entries before this
                // one, so the complaint falls on the second of two equal names.
                if (data.Find(value.key)) value.Fail(fmt::format("expected '{}' only once", value.key));
                data.items.push_back(std::move(value));
            }
        }
        return data;
    }

private:
    // Aliases can make a short file endless.
    static constexpr int kDeepest = 100;
    static constexpr int kMostValues = 500'000;

    // yaml-cpp counts lines from 0.
    static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    std::shared_ptr<const std::string> file;
    int values = 0;
};

Data Data::ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return YamlReader(fileName).Read(YAML::Load(text), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(
            fmt::format("{}:{}: expected valid YAML: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const std::string& Data::Text() const {
    if (!IsScalar()) Expected("a text");
    return text;
}

// The whole text must be the number, so "5m" fails. `from_chars` also understands "inf" and "nan",
// which is why the result is tested for being finite. Lists, maps and nulls have an empty text and
// fail as well.
double Data::Number() const {
    if (text == ".inf") return HUGE_VAL;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!IsScalar() || error != std::errc() || stop != end || !std::isfinite(value)) Expected("a number");
    return value;
}

bool Data::Flag() const {
    if (text != "true" && text != "false") Expected("true or false");
    return text == "true";
}

const std::vector<Data>& Data::Items() const {
    if (!IsList()) Expected("a list");
    return items;
}

const std::vector<Data>& Data::Items(size_t count) const {
    if (!IsList() || items.size() != count) Expected(fmt::format("a list of {}", count));
    return items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Expected("names with values");
    return items;
}

// Fails on a list or a scalar instead of giving null. The pointer leads into this value's own
// items and is good only while they stay in place.
const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries(), name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

const Data& Data::At(std::string_view name) const {
    const Data* found = Find(name);
    if (!found) Fail(fmt::format("expected a value for '{}'", name));
    return *found;
}

void Data::AllowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const Data& entry : Entries()) {
        if (std::ranges::find(allowed, entry.key) != allowed.end()) continue;
        entry.Fail(fmt::format("unknown key '{}'; expected one of: {}", entry.key, fmt::join(allowed, ", ")));
    }
}

std::string Data::Where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Data::Fail(const std::string& message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Data::Expected(const std::string& what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", text)
                              : IsList() ? fmt::format("a list of {}", items.size())
                              : IsMap()  ? "names with values"
                                         : "nothing";
    Fail(fmt::format("expected {}{}, found {}", what, key.empty() ? "" : fmt::format(" for '{}'", key),
                     found));
}

}  // namespace Engine
