// Keys over time for some nodes of a tree. Clips come with a model, or are written in YAML:
//
//     type: AnimationClip
//     loop: true
//     tracks:
//       - {node: ./Icon, property: scale, ease: OutBack, keys: [[0, 0], [0.3, 1]]}
//       - {property: AlphaGroup.alpha, keys: [[0, 0], [0.2, 1], [1, 0, InQuad]]}
//
// A property is position, rotation, scale, active or a component's number, flag, vector or colour.
#pragma once

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"

namespace Engine {

class AnimationClip : public Asset {
public:
    std::vector<Track> tracks;
    // In seconds. At least the time of the last key, once loaded.
    float length = 0;
    // For the states that do not say.
    bool loop = false;

    void OnLoaded() override;
    static void Describe(Schema<AnimationClip>& schema);
};

}  // namespace Engine
