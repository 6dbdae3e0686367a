// Reads a binary glTF file into plain data in the engine's space: X is mirrored and the winding
// reversed. Everything in the result has been checked, so its indices can be followed blindly.
#pragma once

#include "engine/animation/Track.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Mesh;

struct GlbScene {
    static constexpr int kNone = -1;

    struct Surface {
        std::string name;
        Vec4 baseColor{1};  // linear
        std::string image;  // the base colour texture as encoded in the file; empty without one
    };
    struct Shape {
        std::string name;
        std::shared_ptr<Mesh> mesh;
        std::vector<int> surfaces;  // one for each submesh; may be kNone
        int placeInFile = 0;        // among the file's meshes
    };
    struct Item {
        std::string name;  // unique among its siblings, and usable in a path
        int parent = kNone;
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        int shape = kNone;
        std::vector<int> bones;  // empty unless skinned
    };
    struct Animation {
        std::string name;
        std::vector<Track> tracks;
    };

    std::vector<Item> nodes;  // parents first
    std::vector<Shape> shapes;
    std::vector<Surface> surfaces;
    std::vector<Animation> animations;
};

// Throws std::exception with a sentence on what is wrong with the file.
GlbScene ReadGlb(std::string_view bytes);

}  // namespace Engine
