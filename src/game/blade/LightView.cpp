/*
 * Each update turns the listed nodes towards the player's camera, whose node is looked up once at
 * start.
 */
#include "game/blade/LightView.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

namespace Game {

void LightView::Describe(Schema<LightView>& schema) {
    schema.Field("lightTransform", &LightView::lightTransform);
}

void LightView::OnStart() {
    cameraTransform = &Player().camera->GetNode();
}

void LightView::OnUpdate() {
    for (const Ref<Node>& light : lightTransform) {
        // Dropping the height difference keeps a light upright however far above or below it the
        // camera is.
        light->SetRotation(LookRotation(Horizontal(cameraTransform->Position() - light->Position())));
    }
}

}  // namespace Game
