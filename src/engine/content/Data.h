// A parsed content file: scalars, lists and maps that remember where they were written, so that
// every complaint can name the file and the line.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Data {
public:
    static Data ParseYaml(const std::string& text, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails unless the value is of its kind. Nothing at all counts as an empty map.
    const std::string& Text() const;
    double Number() const;
    bool Flag() const;
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Items(size_t count) const;
    const std::vector<Data>& Entries() const;

    // The key under which this value stands in its map.
    const std::string& Key() const { return key; }
    // The map's value under `name`; none when it has none.
    const Data* Find(std::string_view name) const;
    // As `Find`, but fails when there is none.
    const Data& At(std::string_view name) const;
    // Fails on the first key that is not among these.
    void AllowKeys(std::initializer_list<std::string_view> allowed) const;

    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;
    // Fails with "expected ..., found ...".
    [[noreturn]] void Expected(const std::string& what) const;

private:
    friend class YamlReader;
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 1;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<Data> items;
};

}  // namespace Engine
