// For the renderers that build their mesh out of flat pieces.
#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

// Adds the rectangle `middle` ± `halfRight` ± `halfUp` to the first submesh. `uv.min` is at its top-left
// corner.
void AddQuad(MeshData& mesh, const Vec3& middle, const Vec3& halfRight, const Vec3& halfUp,
             const Color& color, const Rect& uv = {{0, 0}, {1, 1}});

}  // namespace Engine
