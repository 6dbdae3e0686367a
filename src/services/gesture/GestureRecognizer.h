// Tells which of a set of stored patterns a drawing looks like.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Services {

using Stroke = std::vector<Engine::Vec2>;
using StrokeSet = std::vector<Stroke>;

struct Recognition {
    std::string pattern;
    float score = 0;  // 1 is a perfect match
};

class GestureRecognizer : public Engine::Asset {
public:
    // The best match, however poor; nothing for a drawing of no length. With `normalizeScale` the size of
    // the drawing does not matter. Several threads may call it at once.
    virtual std::optional<Recognition> Recognize(const StrokeSet& strokes, bool normalizeScale) const = 0;
};

}  // namespace Services
