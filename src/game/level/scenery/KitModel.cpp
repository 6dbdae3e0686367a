/*
 * Flattens a tree of nodes into one list of triangles in the root's space, with colours sampled
 * from each material's texture. Triangles wholly below the ground go next, and only then is the
 * model measured, so buried parts don't inflate its size. Shading comes last because it depends on
 * the measured height.
 */
#include "game/level/scenery/KitModel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/level/scenery/Style.h"

#include <algorithm>
#include <utility>

namespace Game::Landscape {

using namespace Engine;

namespace {

// What is lower than this counts as meeting the ground.
constexpr float kFootHeight = 0.1f;
// Models darken towards their feet, which seats them on the ground and rounds them.
constexpr float kFootShade = 0.84f;

Color PaletteColor(const Material& material, const Vec2& uv) {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(material.properties.Find("_MainTex"));
    if (!texture || !*texture) return kWhite;
    const Pixels& pixels = (*texture)->pixels;
    // One pixel is read without blending. The clamp keeps a coordinate of exactly 1 on the last
    // pixel: at a width of 8 it would otherwise ask for column 8.
    return pixels.At(std::clamp(static_cast<int>(uv.x * pixels.width), 0, pixels.width - 1),
                     std::clamp(static_cast<int>(uv.y * pixels.height), 0, pixels.height - 1));
}

void AddMesh(KitModel& model, const MeshRenderer& renderer, const Mat4& placement) {
    const Mesh& mesh = *renderer.mesh;
    const auto first = static_cast<uint32_t>(model.vertices.size());
    // Under uneven scale the plain placement would tilt normals off their surface.
    const Mat3 normalPlacement = NormalMatrix(placement);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 normal = mesh.normals.empty() ? kUp : Normalized(normalPlacement * mesh.normals[i]);
        model.vertices.push_back({TransformPoint(placement, mesh.positions[i]), normal, kWhite});
    }
    // A submesh without a material is left out, and its vertices go when unused ones are dropped
    // later.
    for (size_t submesh = 0; submesh < std::min(mesh.submeshes.size(), renderer.materials.size());
         ++submesh) {
        const Material& material = *renderer.materials[submesh];
        // Alpha serves as a mark here: 0 exempts the vertex from the shading at the end of the
        // constructor.
        const float lit = material.AssetName() == "Glow" ? 0 : 1;
        for (uint32_t index : mesh.submeshes[submesh]) {
            const Vec2 uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[index];
            // Colour belongs to the vertex, so where two submeshes share one, the later submesh
            // decides.
            model.vertices[first + index].color = PaletteColor(material, uv).WithAlpha(lit);
            model.indices.push_back(first + index);
        }
    }
}

void AddTree(KitModel& model, const Node& node, const Mat4& placement) {
    if (const auto* renderer = node.Get<MeshRenderer>(); renderer && renderer->mesh)
        AddMesh(model, *renderer, placement);
    // Each child is placed relative to its parent. The root itself starts from the identity, so
    // its own position, rotation and scale have no effect.
    for (const Node* child : node.Children())
        AddTree(model, *child,
                placement * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
}

// Modelled shells are closed, but nobody sees the caps below the ground.
void DropBuriedFaces(KitModel& model) {
    const std::vector<KitModel::Vertex> vertices = std::exchange(model.vertices, {});
    const std::vector<uint32_t> indices = std::exchange(model.indices, {});
    // Maps old vertex numbers to new ones, so a shared vertex is copied once and unused ones
    // vanish.
    std::vector<std::optional<uint32_t>> kept(vertices.size());
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const auto triangle = std::span(indices).subspan(first, 3);
        // A triangle with a corner at or above 0 stays whole, so the model may still reach below
        // the ground.
        if (std::ranges::all_of(triangle, [&](uint32_t i) { return vertices[i].position.y < 0; })) continue;
        for (uint32_t index : triangle) {
            if (!kept[index]) {
                kept[index] = static_cast<uint32_t>(model.vertices.size());
                model.vertices.push_back(vertices[index]);
            }
            model.indices.push_back(*kept[index]);
        }
    }
}

}  // namespace

KitModel::KitModel(const Node& root) {
    AddTree(*this, root, Mat4(1));
    DropBuriedFaces(*this);
    for (const Vertex& vertex : vertices) {
        const float reach = glm::length(Horizontal(vertex.position));
        radius = std::max(radius, reach);
        // Models that flare out higher up, such as trees, get a small foot and a large radius.
        if (vertex.position.y < kFootHeight) footRadius = std::max(footRadius, reach);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    for (Vertex& vertex : vertices) {
        // Full brightness is reached at 80% of the height: in a model 5 high, a vertex at 2 is
        // halfway and gets 0.92.
        const float shade = Lerp(kFootShade, 1.0f, InverseLerp(0, top * 0.8f, vertex.position.y));
        if (vertex.color.a > 0) vertex.color = Shaded(vertex.color, shade);
    }
}

}  // namespace Game::Landscape
