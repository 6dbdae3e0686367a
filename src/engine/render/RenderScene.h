// What there is to draw in a world: its enabled renderers, cameras and environments, each in the order in
// which they were enabled, and its global shader values. It exists with or without a GL context.
#pragma once

#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/scene/World.h"

namespace Engine {

class Camera;
class Environment;
class Renderer;

struct RenderScene {
    static RenderScene& Current() { return World::Current().Get<RenderScene>(); }

    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    ShaderValues globals;
};

}  // namespace Engine
