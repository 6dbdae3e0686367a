// Measures of a camera's view.
#pragma once

#include "engine/render/Camera.h"

namespace Zamtor::Runtime::CameraExtensions {

inline constexpr Engine::Vec2 kDefaultMargin{0.2f, 0.2f};

// Half the width and height of the near plane, each plus its margin.
inline Engine::Vec2 GetViewportExtentsWithMargin(const Engine::Camera& camera,
                                                 const Engine::Vec2& margin = kDefaultMargin) {
    return camera.HalfViewSize() * camera.nearClip + margin;
}

}  // namespace Zamtor::Runtime::CameraExtensions
