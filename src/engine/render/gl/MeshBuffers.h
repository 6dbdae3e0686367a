// A mesh's copy on the graphics device.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/Object.h"

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

class MeshBuffers {
public:
    // Gives the arrays that a mesh lacks their neutral values.
    static void SetDefaultAttributes();

    // Uploads the mesh if it has changed. A faulty mesh is logged and draws nothing.
    void Refresh(const Mesh& mesh);
    // Returns the number of triangles drawn.
    int Draw(std::size_t submesh) const;

private:
    struct IndexRange {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void UploadVertices(const Mesh& mesh, GLenum usage);
    void UploadIndices(const Mesh& mesh, GLenum usage);

    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    std::vector<IndexRange> submeshes;
    std::uint64_t revision = 0;
};

}  // namespace Engine::Gl
