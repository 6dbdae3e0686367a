// Decides what one frame draws, and in which order. It needs no GL context.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class Environment;

struct DrawCall {
    Geometry geometry;
    std::size_t submesh = 0;
    const Material* material = nullptr;
    bool receivesShadows = false;
};

// The sun's view of the ground in front of the camera.
struct SunView {
    static constexpr int kMapSize = 1536;

    // None when the environment has no shadows.
    static std::optional<SunView> For(const Camera& camera, const Environment& environment);

    Mat4 worldToClip;
    Vec3 toSun;
    // Of one texel of the shadow map, in world units.
    float texelSize;
};

struct DrawList {
    // Whatever has fogged materials only is left out beyond `hiddenDistance`.
    static DrawList Collect(std::span<Renderer* const> renderers, const Camera& camera,
                            const std::optional<SunView>& sun, float hiddenDistance);

    std::vector<DrawCall> shadowCasters;
    std::vector<DrawCall> opaque;
    std::vector<DrawCall> transparent;
};

}  // namespace Engine
