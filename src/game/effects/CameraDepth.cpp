/*
 * Requests the depth texture whenever it is enabled, and needs a Camera on the same node.
 */
#include "game/effects/CameraDepth.h"

#include "engine/render/Camera.h"

namespace Game {

using namespace Engine;

void CameraDepth::OnEnable() {
    GetNode().Require<Camera>().depthTextureMode = DepthTextureMode::Depth;
}

}  // namespace Game
