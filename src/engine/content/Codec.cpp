/*
 * Turns parsed content values into plain C++ values: numbers, vectors, rotations, colours, curves,
 * enumerations, node references and assets. The `ReadPlain` overloads write into the caller's
 * variable, while the whole-number, enumeration, node and asset readers return their result to the
 * codecs in the header. Bad input ends in a `ContentError` raised through the `Data` at fault, so
 * the message carries its place.
 */
#include "engine/content/Codec.h"

#include "engine/content/Content.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Far beyond any distance, time or force in the game, yet a product of a few such numbers is still finite.
constexpr double kLargestNumber = 1e6;

// `Number` gives infinity for ".inf", so the limit here refuses that as well as numbers that are
// merely too large.
float ReadFinite(const Data& data) {
    const double value = data.Number();
    if (std::abs(value) > kLargestNumber) data.Expected("a finite number, of a million at most");
    return static_cast<float>(value);
}

template <class V>
V ReadVector(const Data& data) {
    // A single number fills each component: 2 becomes (2, 2, 2) for a `Vec3`. Otherwise `Items`
    // checks the length before the first component is read.
    if (data.IsScalar()) return V(ReadFinite(data));
    V vector{};
    for (int i = 0; i < V::length(); ++i) vector[i] = ReadFinite(data.Items(V::length())[i]);
    return vector;
}

// Gives nothing instead of failing, so that each caller can word its own complaint. The number
// must take up the whole text: "3.5" and "12x" stop early and are refused, and a number too big
// for T comes back as an error.
template <class T>
std::optional<T> ParseWhole(const Data& data, T min, T max) {
    if (!data.IsScalar()) return {};
    const std::string& text = data.Text();
    T value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size() || value < min || value > max) return {};
    return value;
}

template <class T>
T ReadWhole(const Data& data, T min, T max) {
    const std::optional<T> value = ParseWhole(data, min, max);
    if (!value) data.Expected(fmt::format("a whole number from {} to {}", min, max));
    return *value;
}

}  // namespace

void ReadPlain(bool& value, const Data& data) {
    value = data.Flag();
}

void ReadPlain(float& value, const Data& data) {
    // ".inf" passes around the limit of a million here. Vectors and curves go straight to
    // `ReadFinite` and so cannot hold it.
    value = std::isinf(data.Number()) ? kInfinity : ReadFinite(data);
}

void ReadPlain(double& value, const Data& data) {
    value = data.Number();
}

void ReadPlain(std::string& value, const Data& data) {
    value = data.Text();
}

void ReadPlain(Vec2& value, const Data& data) {
    value = ReadVector<Vec2>(data);
}

void ReadPlain(Vec3& value, const Data& data) {
    value = ReadVector<Vec3>(data);
}

void ReadPlain(Vec4& value, const Data& data) {
    value = ReadVector<Vec4>(data);
}

void ReadPlain(Quat& value, const Data& data) {
    // Without this test `ReadVector` would accept one number and use it for all three angles.
    if (!data.IsList()) data.Expected("three angles");
    value = FromEuler(ReadVector<Vec3>(data));
}

void ReadPlain(Color& value, const Data& data) {
    if (data.IsList()) {
        // Three numbers get an alpha of 1. Any other length goes to the `Vec4` reader, which
        // insists on four.
        const Vec4 v = data.Items().size() == 3 ? Vec4(ReadVector<Vec3>(data), 1) : ReadVector<Vec4>(data);
        value = {v.x, v.y, v.z, v.w};
        return;
    }
    // An unquoted #ff8800 is a comment in YAML and arrives as nothing, hence the quotes in the
    // message below.
    const std::optional<Color> color = data.IsScalar() ? Color::Parse(data.Text()) : std::nullopt;
    if (!color) data.Expected("a colour such as \"#ff8800\", in quotes");
    value = *color;
}

void ReadPlain(Curve& value, const Data& data) {
    if (data.IsScalar()) {
        value = Curve::Constant(ReadFinite(data));
        return;
    }
    std::vector<Vec2> points;
    for (const Data& key : data.Items()) {
        if (key.Items().size() < 2 || key.Items().size() > 4)
            key.Expected("a time, a value and up to two slopes");
        points.emplace_back(ReadFinite(key.Items()[0]), ReadFinite(key.Items()[1]));
        // Times must strictly increase: a key at 1 after another key at 1 is refused.
        if (points.size() > 1 && points.back().x <= points.rbegin()[1].x) key.Expected("a later time");
    }
    std::vector<Curve::Key> keys = Curve::Through(points).Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<Data>& numbers = data.Items()[i].Items();
        if (numbers.size() == 2) continue;
        // With three numbers, `numbers[2]` is also the last one, so both slopes are equal. With
        // four, they are the third and the fourth.
        keys[i].inSlope = ReadFinite(numbers[2]);
        keys[i].outSlope = ReadFinite(numbers.back());
    }
    value = Curve(std::move(keys));
}

long long ReadSigned(const Data& data, long long min, long long max) {
    return ReadWhole(data, min, max);
}

unsigned long long ReadUnsigned(const Data& data, unsigned long long max) {
    return ReadWhole(data, 0ull, max);
}

// For the names "Low Mid High", "Mid" is found from position 4 and gives 1. When no name matches,
// `index` has become the number of names, 3, so the numbers 0 to 2 are still accepted.
int ReadEnum(const Data& data, std::string_view names) {
    int index = 0;
    for (size_t start = 0; start < names.size(); ++index) {
        const size_t end = std::min(names.find(' ', start), names.size());
        if (data.IsScalar() && names.substr(start, end - start) == data.Text()) return index;
        start = end + 1;
    }
    const std::optional<int> number = ParseWhole(data, 0, index - 1);
    if (!number) data.Expected(fmt::format("one of {}", names));
    return *number;
}

Node& ReadNodePath(const Data& data, std::string_view path, ReadContext& context) {
    if (!context.node) data.Fail("expected no node path here: an asset cannot refer to a node");
    if (!path.starts_with('.') && !path.starts_with('/'))
        data.Expected("a node path that starts with . or /");
    Node* node = (path.starts_with('/') ? context.root : context.node)->Find(path);
    if (!node) data.Fail(fmt::format("expected a node at '{}' as seen from {}", path, context.node->Path()));
    return *node;
}

std::shared_ptr<Asset> ReadAsset(const Data& data, ReadContext& context, const std::type_info& wanted) {
    // `wanted` is just the fallback class for fields written in place. The result may be of
    // another class, so the caller has to cast and check.
    return data.IsMap() ? context.content.BuildAsset(data, &wanted)
                        : context.content.LoadFor(data, data.Text());
}

}  // namespace Engine
