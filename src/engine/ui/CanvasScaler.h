// Scales the canvas on its node from the resolution that its content was designed for.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class CanvasScaler : public Component {
public:
    float ScaleFactor(const Vec2& screenSize) const;

    static void Describe(Schema<CanvasScaler>& schema);

    Vec2 referenceResolution{1080, 1920};
    // 0 keeps the reference width and 1 the reference height. Without it, the whole reference fits.
    std::optional<float> matchWidthOrHeight;
};

}  // namespace Engine
