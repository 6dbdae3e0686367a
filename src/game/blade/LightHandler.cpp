/*
 * Fades a blade's glow sprites by the angle between the blade and the camera's view. The camera's
 * node is fetched once at start, then each update turns this node along the blade and sets the
 * sprites' alpha from the two curves.
 */
#include "game/blade/LightHandler.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"

namespace Game {

void LightHandler::Describe(Schema<LightHandler>& schema) {
    schema.Field("color", &LightHandler::color)
        .Required("swordTransform", &LightHandler::swordTransform)
        .Field("mainLight", &LightHandler::mainLight)
        .Required("lowerLight", &LightHandler::lowerLight)
        .Required("upperLight", &LightHandler::upperLight)
        .Field("mainLightEvaluation", &LightHandler::mainLightEvaluation)
        .Field("headLightEvaluation", &LightHandler::headLightEvaluation);
}

void LightHandler::OnStart() {
    if (const Camera* camera = Camera::Main()) cameraTransform = &camera->GetNode();
}

void LightHandler::OnUpdate() {
    const Vec3 alongBlade = swordTransform->Up();
    const Vec3 view = cameraTransform->Forward();
    // The view serves as the up hint, so it settles the roll about the blade.
    GetNode().SetRotation(LookRotation(alongBlade, view));

    // The sign is dropped, so pointing towards or away from the viewer glows alike.
    const float endOn = std::abs(glm::dot(view, alongBlade));
    // The two head lights overlap when seen end on, so each gives half.
    lowerLight->color = upperLight->color = color.WithAlpha(headLightEvaluation.Evaluate(endOn) * 0.5f);
    if (mainLight) mainLight->color = color.WithAlpha(mainLightEvaluation.Evaluate(endOn));
}

}  // namespace Game
