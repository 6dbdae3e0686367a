/*
 * Sums signed tetrahedra for the volume and triangle areas for the caps, and pairs up edges by
 * position to find those left over.
 */
#include "kerfline/core/MeshMeasures.h"

#include "kerfline/core/PointIndex.h"
#include "kerfline/core/SectionGeometry.h"

#include <algorithm>

namespace Kerfline {

double Volume(const VirtualMesh& mesh, const Vec3& about) {
    // Widened before subtracting, so the difference is not rounded to float.
    const auto corner = [&](uint32_t index) { return glm::dvec3(mesh.Vertices[index]) - glm::dvec3(about); };
    double sum = 0;
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Six times the tetrahedron's signed volume; reversing the triangle's winding flips
            // the sign.
            sum += glm::dot(corner(indices[i]), glm::cross(corner(indices[i + 1]), corner(indices[i + 2])));
        }
    }
    return sum / 6;
}

double CapArea(const VirtualMesh& mesh) {
    if (mesh.SubMeshes.empty()) return 0;
    return SummedArea(mesh.SubMeshes.back(),
                      [&](uint32_t vertex) { return glm::dvec3(mesh.Vertices[vertex]); });
}

int CountOpenEdges(const VirtualMesh& mesh) {
    PointIndex points(mesh.Vertices.size());
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (const Indices& indices : mesh.SubMeshes) {
        for (size_t i = 0; i < indices.size(); ++i) {
            const uint32_t from = points.Identify(mesh.Vertices[indices[i]]);
            // A triangle's third corner leads back to its first: from i = 5 to 3.
            const uint32_t to = points.Identify(mesh.Vertices[indices[i % 3 == 2 ? i - 2 : i + 1]]);
            // Smaller number first, so both directions of an edge compare equal.
            if (from != to) edges.emplace_back(std::min(from, to), std::max(from, to));
        }
    }
    std::ranges::sort(edges);
    int open = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
        // Sorted, equal edges are neighbours and cancel in twos: a run of three leaves one open,
        // four none.
        if (i + 1 < edges.size() && edges[i] == edges[i + 1]) {
            ++i;
        } else {
            ++open;
        }
    }
    return open;
}

}  // namespace Kerfline
