/*
 * Measures the gap between this node and the main camera in late update, and switches the listed
 * renderers off while it is under `distance`.
 */
#include "game/camera/HideNearCamera.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"

namespace Game {

void HideNearCamera::Describe(Schema<HideNearCamera>& schema) {
    schema.Required("renderers", &HideNearCamera::renderers).Required("distance", &HideNearCamera::distance);
}

void HideNearCamera::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // With no main camera nothing counts as near, so the renderers stay on.
    const bool isNear =
        camera && glm::distance(camera->GetNode().Position(), GetNode().Position()) < distance;
    for (const auto& renderer : renderers) renderer->SetEnabled(!isNear);
}

}  // namespace Game
