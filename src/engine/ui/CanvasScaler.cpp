/*
 * Works out how many pixels a canvas unit takes by comparing the screen with the reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/content/Schema.h"

#include <cmath>

namespace Engine {

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Check([](const CanvasScaler& scaler) {
            // `ScaleFactor` divides by both sides.
            const Vec2& size = scaler.referenceResolution;
            return size.x > 0 && size.y > 0 ? "" : "expected a reference resolution above zero";
        });
}

float CanvasScaler::ScaleFactor(const Vec2& screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    const float match = Clamp01(*matchWidthOrHeight);
    // A geometric mean, so that opposite ratios cancel out: 2 and 0.5 with a match of 0.5 give 1.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace Engine
