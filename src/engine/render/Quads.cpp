/*
 * Appends a coloured, textured rectangle to a mesh as four vertices and two triangles, so that
 * many can share one mesh. It writes no normals.
 */
#include "engine/render/Quads.h"

namespace Engine {

void AddQuad(MeshData& mesh, const Vec3& middle, const Vec3& halfRight, const Vec3& halfUp,
             const Color& color, const Rect& uv) {
    // Taken before the vertices go in: with 4 already there, the indices are 4 5 6 and 4 6 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {middle - halfRight + halfUp, middle + halfRight + halfUp,
                                                 middle + halfRight - halfUp, middle - halfRight - halfUp});
    mesh.uvs.insert(mesh.uvs.end(), {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}});
    mesh.colors.insert(mesh.colors.end(), 4, color);

    if (mesh.submeshes.empty()) mesh.submeshes.resize(1);
    auto& indices = mesh.submeshes.front();
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace Engine
