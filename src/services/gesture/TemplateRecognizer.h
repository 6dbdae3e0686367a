// Recognises gestures by laying the drawing over each pattern and comparing them point by point.
// Where on the screen it was drawn, how fast, and from which end make no difference.
#pragma once

#include "services/gesture/GestureRecognizer.h"

namespace Services {

struct GesturePattern {
    static void Describe(Engine::Schema<GesturePattern>& schema);

    std::string name;
    StrokeSet strokes;
};

class TemplateRecognizer : public GestureRecognizer {
public:
    static void Describe(Engine::Schema<TemplateRecognizer>& schema);

    std::optional<Recognition> Recognize(const StrokeSet& strokes, bool normalizeScale) const override;

private:
    std::vector<GesturePattern> patterns;
};

}  // namespace Services
