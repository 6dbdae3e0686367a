// Gathers the landscape's triangles into a few meshes, sorted by where they are and by how far away they
// still matter, so that most of them can be left out of any one frame.
#pragma once

#include "engine/render/Mesh.h"
#include "game/level/scenery/Style.h"

#include <map>
#include <ranges>
#include <span>
#include <tuple>

namespace Game::Landscape {

enum class Tier {
    // Paving stones, flowers and pebbles.
    Detail,
    // Trees, fences and houses.
    Dressing,
    // The track's bed, the land and the cliffs.
    Land,
    // Landmarks and clouds.
    Horizon,
};

struct Corner {
    Vec3 position{};
    Color color;
};

class Batch {
public:
    explicit Batch(Tier tier);

    // A flat, convex face whose corners run clockwise when seen from the front.
    void AddFace(std::span<const Corner> corners);
    void AddFace(std::initializer_list<Corner> corners) {
        AddFace(std::span(corners.begin(), corners.end()));
    }
    void AddFace(const Color& color, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

    uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddModel(const KitModel& model, const Vec3& position, const Engine::Quat& rotation, float scale,
                  const Color& tint = Engine::kWhite);

    const Tier tier;
    const std::shared_ptr<Engine::Mesh> mesh;

private:
    // Whether the shader wants the point from which each vertex grows as it comes into range.
    bool Sprouts() const { return tier <= Tier::Dressing; }
};

class Batches {
public:
    // The batch for something that stands at this point.
    Batch& At(Tier tier, const Vec3& point);

    auto All() const { return std::views::values(cells); }

private:
    std::map<std::tuple<Tier, int, int>, Batch> cells;
};

}  // namespace Game::Landscape
