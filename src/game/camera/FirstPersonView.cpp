/*
 * Picks in each late update which of two renderer lists is drawn, by the main camera's distance
 * from this node.
 */
#include "game/camera/FirstPersonView.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"

namespace Game {

void FirstPersonView::Describe(Schema<FirstPersonView>& schema) {
    schema.Required("distance", &FirstPersonView::distance)
        .Field("fromOutside", &FirstPersonView::fromOutside)
        .Field("fromInside", &FirstPersonView::fromInside);
}

void FirstPersonView::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // Without a main camera the view counts as outside, as it does at exactly the set distance.
    const bool isInside =
        camera && glm::distance(camera->GetNode().Position(), GetNode().Position()) < distance;
    for (const auto& renderer : fromOutside) renderer->SetEnabled(!isInside);
    for (const auto& renderer : fromInside) renderer->SetEnabled(isInside);
}

}  // namespace Game
