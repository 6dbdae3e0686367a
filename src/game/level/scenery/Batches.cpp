/*
 * Builds coloured triangle meshes, one for each tier and ground cell in use. `Batches::At` finds
 * or makes the batch for a point, and faces, models or single vertices are then added to it.
 * `AddVertex` keeps the vertex arrays in step, and triangles are indices into them.
 */
#include "game/level/scenery/Batches.h"

#include "game/level/scenery/KitModel.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Game::Landscape {

using namespace Engine;

namespace {

// By tier. Smaller cells leave out more triangles and cost more draw calls.
constexpr float kCellSizes[] = {6, 12, 20, 64};

}  // namespace

Batch::Batch(Tier tier) : tier(tier), mesh(std::make_shared<Mesh>()) {
    mesh->submeshes.resize(1);
}

void Batch::AddFace(std::span<const Corner> corners) {
    const Vec3& origin = corners[0].position;
    Vec3 area{};
    for (size_t i = 2; i < corners.size(); ++i) {
        // Summing over the whole fan still gives a normal when some of the corners lie in one
        // line. Fewer than three corners sum to zero and add nothing, but there must be at least
        // one.
        area += glm::cross(corners[i - 1].position - origin, corners[i].position - origin);
    }
    if (IsZero(area)) return;
    const Vec3 normal = Normalized(area);
    const auto first = static_cast<uint32_t>(mesh->positions.size());
    for (const Corner& corner : corners) AddVertex(corner.position, normal, corner.color);
    // Four corners starting at vertex 8 become the triangles 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Batch::AddFace(const Color& color, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    AddFace({{a, color}, {b, color}, {c, color}, {d, color}});
}

uint32_t Batch::AddVertex(const Vec3& position, const Vec3& normal, const Color& color) {
    mesh->positions.push_back(position);
    mesh->normals.push_back(normal);
    mesh->colors.push_back(color);
    if (Sprouts()) mesh->uvs3.push_back(position);
    return static_cast<uint32_t>(mesh->positions.size() - 1);
}

void Batch::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    for (uint32_t index : {a, b, c}) mesh->submeshes[0].push_back(index);
}

void Batch::AddModel(const KitModel& model, const Vec3& position, const Quat& rotation, float scale,
                     const Color& tint) {
    const Mat3 turn = glm::mat3_cast(rotation);
    const auto first = static_cast<uint32_t>(mesh->positions.size());
    for (const KitModel::Vertex& vertex : model.vertices) {
        AddVertex(position + turn * vertex.position * scale, turn * vertex.normal, vertex.color * tint);
        // Replaces the vertex's own position by the model's, so that the whole model grows from
        // the one point where it stands.
        if (Sprouts()) mesh->uvs3.back() = position;
    }
    for (uint32_t index : model.indices) mesh->submeshes[0].push_back(first + index);
}

Batch& Batches::At(Tier tier, const Vec3& point) {
    // Rounding centres the cells on the axes, along which routes tend to run.
    const float size = kCellSizes[static_cast<int>(tier)];
    // With a size of 6, an x of 2.9 falls in cell 0 and 3.1 in cell 1.
    const std::tuple key{tier, static_cast<int>(std::lround(point.x / size)),
                         static_cast<int>(std::lround(point.z / size))};
    // A batch is made only for a new key. References handed out stay valid as cells are added,
    // since `std::map` does not move its elements.
    return cells.try_emplace(key, tier).first->second;
}

}  // namespace Game::Landscape
