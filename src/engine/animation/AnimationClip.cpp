/*
 * Reads animation clips from YAML and checks them on the way in. Each track becomes a property to
 * animate and a list of keys, and a key's value is held as four floats whether it was written as a
 * flag, a number, a list or a colour. Once the fields are read, OnLoaded settles the length,
 * relying on each track having a key.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Schema.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

// An empty node path stands for the tree's own root: "./Icon" becomes "Icon", while "." and a
// missing node both end up empty. A name with a dot is split at the first one, so
// "AlphaGroup.alpha" is the field alpha of AlphaGroup.
AnimatedProperty ReadProperty(const Data& track) {
    AnimatedProperty property;
    if (const Data* node = track.Find("node")) property.node = node->Text();
    if (property.node.starts_with("./")) property.node.erase(0, 2);
    if (property.node == ".") property.node.clear();

    const Data& data = track.At("property");
    const std::string& name = data.Text();
    if (const size_t dot = name.find('.'); dot != std::string::npos) {
        property.kind = Kind::Field;
        property.component = name.substr(0, dot);
        property.field = name.substr(dot + 1);
    } else {
        // The place of the word in this list is cast to Kind, so the two must keep the same order.
        property.kind = static_cast<Kind>(ReadEnum(data, "position rotation scale active"));
    }
    return property;
}

bool IsFlag(const Data& data) {
    return data.IsScalar() && (data.Text() == "true" || data.Text() == "false");
}

// Numbers that are not given keep their defaults, so [1, 2] becomes (1, 2, 0, 1) and a colour of
// three numbers is opaque. A flag fills all four with 1 or 0.
Vec4 ReadKeyValue(const Data& data) {
    if (IsFlag(data)) return Vec4(data.Flag() ? 1 : 0);
    Vec4 value{0, 0, 0, 1};
    if (data.IsList()) {
        const auto& numbers = data.Items();
        if (numbers.size() < 2 || numbers.size() > 4) data.Expected("two to four numbers");
        for (size_t i = 0; i < numbers.size(); ++i) ReadPlain(value[static_cast<int>(i)], numbers[i]);
    } else if (const std::optional<Color> color = Color::Parse(data.Text())) {
        value = color->ToVec4();
    } else {
        ReadPlain(value, data);
    }
    // One infinite or NaN component makes the length so too, which lets a single test cover all
    // four.
    if (!std::isfinite(glm::length(value))) data.Expected("a finite value");
    return value;
}

}  // namespace

template <>
struct Codec<Track> {
    static void Read(Track& track, const Data& data, ReadContext& context) {
        data.AllowKeys({"node", "property", "ease", "keys"});
        track.property = ReadProperty(data);
        track.euler = track.property.kind == Kind::Rotation;
        Ease ease = Ease::Linear;
        if (const Data* given = data.Find("ease")) ReadValue(ease, *given, context);

        for (const Data& item : data.At("keys").Items()) {
            const auto& parts = item.Items();
            if (parts.size() != 2 && parts.size() != 3) item.Expected("[time, value] or [time, value, ease]");
            Track::Key key{.value = ReadKeyValue(parts[1]), .ease = ease};
            ReadPlain(key.time, parts[0]);
            if (parts.size() == 3) ReadValue(key.ease, parts[2], context);
            // The first key is held against 0, later ones against the key before. Equal times
            // pass, which allows a jump.
            const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
            if (!std::isfinite(key.time) || key.time < earliest) parts[0].Expected("times in order, from 0");
            // One flag among the keys makes the whole track stepped, as there is nothing between
            // true and false.
            track.stepped |= IsFlag(parts[1]);
            track.keys.push_back(key);
        }
        if (track.keys.empty()) data.At("keys").Expected("at least one key");
    }
};

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Required("tracks", &AnimationClip::tracks)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Check([](const AnimationClip& clip) {
            return std::isfinite(clip.length) ? "" : "expected a finite length";
        });
}

// Only ever lengthens: with the last key at 1.2, a written length of 1 becomes 1.2 and one of 2
// stays.
void AnimationClip::OnLoaded() {
    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
}

}  // namespace Engine
