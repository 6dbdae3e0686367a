// A blade's glow: one sprite along the blade that shows from the side, and two across it that show end on.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace Game {

class LightHandler : public Component {
public:
    static void Describe(Schema<LightHandler>& schema);

    // Its alpha is not used.
    Color color;
    // Its up axis runs along the blade.
    Ref<Node> swordTransform;
    Ref<SpriteRenderer> mainLight, lowerLight, upperLight;
    // Alpha, from 0 with the blade across the view to 1 with it pointing along the view.
    Curve mainLightEvaluation, headLightEvaluation;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> cameraTransform;
};

}  // namespace Game
