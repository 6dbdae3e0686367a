// Recognises gestures by laying the drawing over each pattern and comparing them point by point.
// Where on the screen it was drawn, how fast, and from which end make no difference.
#pragma once

#include "services/gesture/GestureRecognizer.h"

namespace Services {

struct GesturePattern {
    std::string name;
    StrokeSet strokes;
};

class TemplateRecognizer : public GestureRecognizer {
public:
    explicit TemplateRecognizer(std::vector<GesturePattern> patterns) : patterns(std::move(patterns)) {}

    std::optional<Recognition> Recognize(const StrokeSet& strokes, bool normalizeScale) const override;

private:
    std::vector<GesturePattern> patterns;
};

}  // namespace Services
