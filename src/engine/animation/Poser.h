// Ties clips to the nodes and fields of one tree, mixes them and writes the result.
#pragma once

#include "engine/animation/Track.h"
#include "engine/scene/Object.h"

#include <variant>

namespace Engine {

class AnimationClip;
class Node;
struct Color;

class Poser {
public:
    // A value for each property that any of the bound clips animates.
    using Pose = std::vector<Vec4>;

    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<size_t> channelOfTrack;
    };

    // The clip must outlive the poser. Paths start at `root`.
    BoundClip Bind(const AnimationClip& clip, Node& root);
    // The properties for which the tree has no node or field, in words; empty when it has them all.
    std::string Missing() const;

    Pose Read() const;
    // Overwrites the properties that the clip animates, and marks them for the next `Write`.
    void Sample(const BoundClip& bound, float seconds, Pose& pose);
    void Mix(Pose& pose, const Pose& other, float share) const;
    // Writes what has been sampled since the last call, and once more what no longer is.
    void Write(const Pose& pose);

private:
    using Target = std::variant<Node*, float*, bool*, Vec2*, Vec3*, Color*>;

    struct Channel {
        const AnimatedProperty* property;
        Ref<Object> owner;  // the node or component that `target` points into
        Target target;
        bool sampled = false;
        bool written = false;
    };

    static Channel Locate(const AnimatedProperty& property, Node& root);

    std::vector<Channel> channels;
};

}  // namespace Engine
