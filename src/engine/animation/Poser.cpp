/*
 * Gives each distinct animated property one channel, and a pose holds one value per channel at the
 * same index. `Bind` creates the channels and notes which one each track feeds, so all clips
 * should be bound before `Read` makes a pose of matching length. `Sample` and `Mix` then work on
 * poses alone, and `Write` carries the result to the tree. The `sampled` and `written` flags link
 * those last steps.
 */
#include "engine/animation/Poser.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Registry.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

// Flags are mixed as numbers and cut at one half: going from 1 to 0 with a share of 0.6 gives 0.4,
// which is off.
bool AsFlag(const Vec4& value) {
    return value.x >= 0.5f;
}

struct ValueReader {
    Kind kind;

    Vec4 operator()(const Node* node) const {
        switch (kind) {
            case Kind::Position: return {node->LocalPosition(), 0};
            case Kind::Rotation: return AsKeyValue(node->LocalRotation());
            case Kind::Scale: return {node->LocalScale(), 0};
            // Only Active gets here, because a Field channel that has an owner targets a field and
            // not a node.
            default: return Vec4(node->IsActive() ? 1 : 0);
        }
    }
    Vec4 operator()(const float* field) const { return Vec4(*field); }
    Vec4 operator()(const bool* field) const { return Vec4(*field ? 1 : 0); }
    Vec4 operator()(const Vec2* field) const { return {*field, 0, 0}; }
    Vec4 operator()(const Vec3* field) const { return {*field, 0}; }
    Vec4 operator()(const Color* field) const { return field->ToVec4(); }
};

struct ValueWriter {
    Kind kind;
    const Vec4& value;

    void operator()(Node* node) const {
        switch (kind) {
            case Kind::Position: return node->SetLocalPosition(Vec3(value));
            case Kind::Rotation: return node->SetLocalRotation(AsRotation(value));
            case Kind::Scale: return node->SetLocalScale(Vec3(value));
            default: return node->SetActive(AsFlag(value));
        }
    }
    void operator()(float* field) const { *field = value.x; }
    void operator()(bool* field) const { *field = AsFlag(value); }
    void operator()(Vec2* field) const { *field = Vec2(value); }
    void operator()(Vec3* field) const { *field = Vec3(value); }
    void operator()(Color* field) const { *field = {value.r, value.g, value.b, value.a}; }
};

// Points `target` at the component's field if that is of one of the types.
template <class... Types, class Target>
bool LocateField(const TypeInfo& type, Component& component, std::string_view name, Target& target) {
    // Leaves `target` alone on null, so the fold below tries the types in turn and stops at the
    // first that fits.
    const auto take = [&](auto* field) {
        if (field) target = field;
        return field != nullptr;
    };
    return (take(static_cast<Types*>(type.Locate(TypeInfo::InstanceOf(component), name, typeid(Types)))) ||
            ...);
}

}  // namespace

Poser::Channel Poser::Locate(const AnimatedProperty& property, Node& root) {
    Node* node = property.node.empty() ? &root : root.Find(property.node);
    // With no node, owner and target are both null, but the channel is still made.
    if (!node || property.kind != Kind::Field) return {&property, node, node};

    Channel channel{&property};
    for (const auto& component : node->Components()) {
        const Component& candidate = *component;
        // `typeid` on a reference gives the component's actual class, not the base.
        const auto* type = World::Current().GetRegistry().FindComponent(typeid(candidate));
        if (type && type->name == property.component &&
            LocateField<float, bool, Vec2, Vec3, Color>(*type->info, *component, property.field,
                                                        channel.target)) {
            channel.owner = component.get();
            break;
        }
    }
    return channel;
}

Poser::BoundClip Poser::Bind(const AnimationClip& clip, Node& root) {
    BoundClip bound{&clip};
    for (const Track& track : clip.tracks) {
        // Clips that animate the same property share a channel, which is what lets `Mix` blend
        // them.
        const auto found = std::ranges::find_if(
            channels, [&](const Channel& channel) { return *channel.property == track.property; });
        // For a new property this is the current size, the index that the channel gets on the next
        // line.
        bound.channelOfTrack.push_back(static_cast<size_t>(found - channels.begin()));
        if (found == channels.end()) channels.push_back(Locate(track.property, root));
    }
    return bound;
}

std::string Poser::Missing() const {
    std::string list;
    for (const Channel& channel : channels) {
        if (channel.owner) continue;
        const AnimatedProperty& property = *channel.property;
        list += (list.empty() ? "./" : ", ./") + property.node;
        if (property.kind == Kind::Field) list += ":" + property.component + "." + property.field;
    }
    return list;
}

Poser::Pose Poser::Read() const {
    Pose pose;
    for (const Channel& channel : channels) {
        // A channel without an owner still fills its place, or the later values would shift to the
        // wrong channels.
        pose.push_back(channel.owner ? std::visit(ValueReader{channel.property->kind}, channel.target)
                                     : AsKeyValue(kNoRotation));
    }
    return pose;
}

// The pose needs a value for every channel already, since tracks assign by index. Channels that
// the clip lacks keep what the pose held.
void Poser::Sample(const BoundClip& bound, float seconds, Pose& pose) {
    for (size_t i = 0; i < bound.channelOfTrack.size(); ++i) {
        const size_t channel = bound.channelOfTrack[i];
        pose[channel] = bound.clip->tracks[i].Sample(seconds);
        channels[channel].sampled = true;
    }
}

// A share of 0 keeps `pose` and 1 gives `other`; 2 and 6 at 0.25 make 3. Both need a value for
// each channel.
void Poser::Mix(Pose& pose, const Pose& other, float share) const {
    for (size_t i = 0; i < channels.size(); ++i) {
        pose[i] = channels[i].property->kind == Kind::Rotation ? MixRotations(pose[i], other[i], share)
                                                               : LerpUnclamped(pose[i], other[i], share);
    }
}

void Poser::Write(const Pose& pose) {
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        // Must be worked out before the next line changes both flags. A channel sampled before the
        // first call only is written by that call and the second, then left alone from the third
        // on. The second write takes its value from the pose passed in, so that pose decides where
        // the property comes to rest.
        const bool due = channel.sampled || channel.written;
        channel.written = std::exchange(channel.sampled, false);
        if (due && channel.owner) std::visit(ValueWriter{channel.property->kind, pose[i]}, channel.target);
    }
}

}  // namespace Engine
