// A model made ready to be copied into the landscape's batches: one list of triangles, with its materials'
// colours baked into the vertices.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Node;
}

namespace Game::Landscape {

struct KitModel {
    struct Vertex {
        Engine::Vec3 position{};
        Engine::Vec3 normal{};
        Engine::Color color;
    };

    // Takes every mesh in the tree.
    explicit KitModel(const Engine::Node& root);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The upright cylinder round the origin that holds it, and the radius of the part that meets the ground.
    float radius = 0;
    float bottom = 0;
    float top = 0;
    float footRadius = 0;
};

}  // namespace Game::Landscape
