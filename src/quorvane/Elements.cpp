/*
 * Turns element types into saved values, display text and content data, and back where needed.
 * Saving goes through CompoundFormat, which forwards to the Encode and Decode overload for the
 * type; a value of the wrong shape makes Decode return false and Read return nothing. Content
 * takes a separate path through the codecs at the end, whose forms differ from the saved ones: a
 * layer mask is saved as a number but written in content as names.
 */
#include "quorvane/Elements.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/Schema.h"
#include "engine/core/Utf8.h"
#include "engine/scene/World.h"
#include "quorvane/ElementCodecs.h"
#include "services/common/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quorvane {
namespace {

using namespace Engine;
using Services::Value;

// Each saved form is a pair: `Encode` gives it, and `Decode` reads it back or returns false.

// Vectors, rotations and colours are lists of their components.
template <class Number, class... Rest>
bool DecodeNumbers(const Value& value, Number& first, Rest&... rest) {
    const auto numbers = value.As<std::vector<Number>>();
    // The count must match exactly: two numbers do not make a Vec3. Nothing has been written to
    // the targets at this point.
    if (!numbers || numbers->size() != 1 + sizeof...(rest)) return false;
    auto next = numbers->begin();
    first = *next;
    ((rest = *++next), ...);
    return true;
}

Value Encode(const Vec2& v) {
    return Value::List{v.x, v.y};
}
bool Decode(const Value& value, Vec2& v) {
    return DecodeNumbers(value, v.x, v.y);
}

Value Encode(const Vec3& v) {
    return Value::List{v.x, v.y, v.z};
}
bool Decode(const Value& value, Vec3& v) {
    return DecodeNumbers(value, v.x, v.y, v.z);
}

Value Encode(const OneOf<Vec4, Quat> auto& v) {
    return Value::List{v.x, v.y, v.z, v.w};
}
bool Decode(const Value& value, OneOf<Vec4, Quat> auto& v) {
    return DecodeNumbers(value, v.x, v.y, v.z, v.w);
}

// Color32 keeps its byte components and Color its floats, because the number type follows the
// fields.
Value Encode(const OneOf<Color, Color32> auto& c) {
    return Value::List{c.r, c.g, c.b, c.a};
}
bool Decode(const Value& value, OneOf<Color, Color32> auto& c) {
    return DecodeNumbers(value, c.r, c.g, c.b, c.a);
}

Value Encode(const Curve& curve) {
    Value::List keys;
    for (const Curve::Key& k : curve.Keys())
        keys.push_back(Value::List{k.time, k.value, k.inSlope, k.outSlope});
    return keys;
}
bool Decode(const Value& value, Curve& curve) {
    const auto* list = value.If<Value::List>();
    if (!list) return false;
    std::vector<Curve::Key> keys;
    for (const Value& entry : *list) {
        Curve::Key& k = keys.emplace_back();
        if (!DecodeNumbers(entry, k.time, k.value, k.inSlope, k.outSlope)) return false;
    }
    // Keys out of time order are refused, though equal times pass. The curve is assigned only
    // after this, so a failed read leaves it as it was.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) return false;
    curve = Curve(std::move(keys));
    return true;
}

Value Encode(const LayerMask& mask) {
    return mask.bits;
}
bool Decode(const Value& value, LayerMask& mask) {
    const auto bits = value.As<std::uint32_t>();
    // Unlike the other decoders, this one clears its target on failure.
    mask.bits = bits.value_or(0);
    return bits.has_value();
}

Value Encode(const SceneInfo& scene) {
    return Value::Map{
        {"name", scene._sceneName}, {"index", scene._sceneIndex}, {"enabled", scene._isSceneEnabled}};
}
bool Decode(const Value& value, SceneInfo& scene) {
    const auto name = value.Member<std::string>("name");
    const auto index = value.Member<int>("index");
    const auto enabled = value.Member<bool>("enabled");
    // All three members are required; a partly filled map does not fall back to defaults.
    if (!name || !index || !enabled) return false;
    scene = {*name, *index, *enabled};
    return true;
}

// A clip is saved as its content path.
Value Encode(const AudioClipRef& clip) {
    return clip ? Value(clip->AssetPath()) : Value();
}
bool Decode(const Value& value, AudioClipRef& clip) {
    const auto* path = value.If<std::string>();
    // A null clip is saved as an empty value, which counts as a successful read and leaves the
    // clip as passed in, null when called from Read. Any other value that is not a string fails.
    if (!path) return value == Value();
    // A path that no longer loads becomes a failed read, so a stale save does not throw a
    // ContentError at the caller.
    try {
        clip = World::Current().GetContent().Load<AudioClip>(*path);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

}  // namespace

void SceneInfo::Describe(Schema<SceneInfo>& schema) {
    schema.Field("sceneName", &SceneInfo::_sceneName)
        .Field("sceneIndex", &SceneInfo::_sceneIndex)
        .Field("isSceneEnabled", &SceneInfo::_isSceneEnabled);
}

// Compares the saved forms, so two curves are the same when their keys agree in time, value and
// both slopes.
bool IsSame(const Curve& a, const Curve& b) {
    return Encode(a) == Encode(b);
}

std::string TextOf(const Value& value) {
    // Text is returned bare, since the JSON writer would put quotes around it.
    if (const auto* text = value.If<std::string>()) return *text;
    return Services::Json::Write(value, Services::Json::Layout::OneLine);
}

std::string TextOf(float value) {
    // Formatting as a float keeps the shortest digits: 0.1f gives 0.1, where a widened double
    // would show its rounding error.
    return fmt::format("{}", value);
}

std::string TextOf(char32_t character) {
    return ToUtf8({&character, 1});
}

std::string TextOf(const Object* object) {
    if (!object) return "null";
    // Nodes and assets show their own names; other objects, such as components, have only their
    // type to show.
    if (const auto* node = dynamic_cast<const Node*>(object)) return node->name;
    if (const auto* asset = dynamic_cast<const Asset*>(object)) return asset->AssetName();
    return ReadableName(typeid(*object));
}

template <class T>
Value CompoundFormat<T>::Write(const T& element) {
    return Encode(element);
}

template <class T>
std::optional<T> CompoundFormat<T>::Read(const Value& value) {
    // Starts from the default element, which Decode may leave untouched, as it does for a null
    // clip.
    T element{};
    if (!Decode(value, element)) return std::nullopt;
    return element;
}

// The members are defined in this source file, so each type in CompoundElement needs its
// instantiation here, or its users fail to link.
template struct CompoundFormat<Vec2>;
template struct CompoundFormat<Vec3>;
template struct CompoundFormat<Vec4>;
template struct CompoundFormat<Quat>;
template struct CompoundFormat<Color>;
template struct CompoundFormat<Curve>;
template struct CompoundFormat<Color32>;
template struct CompoundFormat<LayerMask>;
template struct CompoundFormat<SceneInfo>;
template struct CompoundFormat<AudioClipRef>;

}  // namespace Quorvane

namespace Engine {

void Codec<char32_t>::Read(char32_t& value, const Data& data, ReadContext&) {
    const std::u32string characters = FromUtf8(data.Text());
    // Counts code points, not bytes: a letter with a separate combining accent counts as two.
    if (characters.size() != 1) data.Expected("one character");
    value = characters[0];
}

void Codec<Quorvane::Color32>::Read(Quorvane::Color32& value, const Data& data, ReadContext&) {
    Color color;
    ReadPlain(color, data);
    // Clamps before scaling, so 1.5 gives 255 and cannot wrap round in the byte; 0.5 gives 127.5,
    // which rounds to 128.
    const auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); };
    value = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Codec<Quorvane::LayerMask>::Read(Quorvane::LayerMask& value, const Data& data, ReadContext&) {
    value.bits = 0;
    // Layers with values 0 and 3 give 1 | 8 = 9. Repeating a name changes nothing, and an empty
    // list gives 0.
    for (const Data& layer : data.Items()) value.bits |= 1u << ReadEnum(layer, EnumNames(Layer{}));
}

void Codec<Quorvane::ObjectRef>::Read(Quorvane::ObjectRef& value, const Data& data, ReadContext& context) {
    value = nullptr;
    if (data.IsNull()) return;
    const std::string& path = data.Text();
    // The first character decides: a dot or slash means a node path, and anything else is loaded
    // as content.
    if (path.starts_with('.') || path.starts_with('/')) {
        value = &ReadNodePath(data, path, context);
    } else {
        value = context.content.LoadFor(data, path).get();
    }
}

void Codec<Quorvane::ObjectRef>::Redirect(Quorvane::ObjectRef& value, const Redirection& redirection) {
    value = redirection(value.Get());
}

}  // namespace Engine
