// A queue of throw-away draw calls that use materials in each of the ways that a scene is likely to. Drivers
// compile a shader only when it is first drawn with, and again for other vertex arrays or other state.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class ShaderWarmUp {
public:
    ShaderWarmUp();

    void Add(const std::shared_ptr<Material>& material);
    bool IsDone() const { return next == calls.size(); }
    // Only while it is not done.
    const DrawCall& TakeNext() { return calls[next++]; }

private:
    // With the arrays of a model, of a character and of a particle effect.
    Mesh rigid;
    Mesh skinned;
    Mesh quads;
    const Mat4 bone{1};

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<DrawCall> calls;
    std::size_t next = 0;
};

}  // namespace Engine
