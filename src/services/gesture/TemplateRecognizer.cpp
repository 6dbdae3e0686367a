/*
 * Scores a drawing against each stored pattern and returns the highest score. Both sides go
 * through Sample, which turns strokes into 25 evenly spaced points centred on the origin, so that
 * point i of one can be compared with point i of the other. Likeness multiplies a distance term by
 * a direction term, and Recognize tries the drawing in both directions. Patterns are sampled
 * afresh on every call and nothing is written back, so concurrent calls share only data that they
 * read.
 */
#include "services/gesture/TemplateRecognizer.h"

#include "engine/content/Schema.h"

#include <algorithm>
#include <array>

namespace Services {
namespace {

using Engine::Vec2;

// Enough to see a zigzag, few enough to step over the tremble of a finger.
constexpr int kSampleCount = 25;

// A drawing as evenly spaced points around the origin.
struct Shape {
    std::array<Vec2, kSampleCount> points{};
    float size = 0;  // the diagonal of its bounding box
};

// The strokes are joined end to end into one path.
std::optional<Shape> Sample(const StrokeSet& strokes) {
    Stroke path;
    std::vector<float> distances;
    for (const Stroke& stroke : strokes) {
        for (const Vec2& point : stroke) {
            // Running length up to each point, jumps between strokes included: strokes (0,0)-(3,0)
            // and (3,4)-(6,4) give 0, 3, 7, 10.
            distances.push_back(path.empty() ? 0 : distances.back() + glm::distance(path.back(), point));
            path.push_back(point);
        }
    }
    // The negated comparison also turns away a NaN length. Whatever passes has at least two
    // points, which path[next] relies on.
    if (path.empty() || !(distances.back() > Engine::kSamePointDistance)) return std::nullopt;

    Shape shape;
    Engine::Bounds bounds;
    Vec2 center{};
    size_t next = 1;
    for (int i = 0; i < kSampleCount; ++i) {
        // In the example above, sample 12 of 0 to 24 lies at 5, halfway along the jump from 3 to
        // 7, so it becomes (3,2). The distance only grows, so next never has to go back.
        const float distance = distances.back() * static_cast<float>(i) / (kSampleCount - 1);
        while (next + 1 < path.size() && distances[next] < distance) ++next;
        const float t = Engine::InverseLerp(distances[next - 1], distances[next], distance);
        shape.points[i] = Engine::Lerp(path[next - 1], path[next], t);
        center += shape.points[i] / static_cast<float>(kSampleCount);
        bounds.Add(Engine::Vec3(shape.points[i], 0));
    }
    for (Vec2& point : shape.points) point -= center;
    shape.size = glm::length(bounds.Size());
    // A path that doubles back can have length while its samples nearly coincide. Callers divide
    // by the size, so it must not be near zero.
    if (shape.size <= Engine::kSamePointDistance) return std::nullopt;
    return shape;
}

// Nearness alone would take a tight zigzag for the line along its middle, so headings must agree too.
float Likeness(const Shape& drawn, float scale, const Shape& pattern) {
    float gap = 0;
    float heading = 0;
    for (int i = 0; i < kSampleCount; ++i) {
        gap += glm::distance(drawn.points[i] * scale, pattern.points[i]) / kSampleCount;
        if (i == 0) continue;
        const Vec2 drawnStep = Engine::Normalized(drawn.points[i] - drawn.points[i - 1]);
        const Vec2 patternStep = Engine::Normalized(pattern.points[i] - pattern.points[i - 1]);
        heading += glm::dot(drawnStep, patternStep) / (kSampleCount - 1);
    }
    // A mean gap of 20 on a pattern of size 100 gives 0.8; with a heading of 0.5 the score is 0.4.
    // Each factor is clamped by itself, since two negative ones would multiply to a positive
    // score.
    return Engine::Clamp01(1 - gap / pattern.size) * Engine::Clamp01(heading);
}

}  // namespace

void GesturePattern::Describe(Engine::Schema<GesturePattern>& schema) {
    schema.Required("name", &GesturePattern::name)
        .Required("strokes", &GesturePattern::strokes)
        .Check([](const GesturePattern& pattern) {
            return Sample(pattern.strokes) ? "" : "the pattern has no length";
        });
}

void TemplateRecognizer::Describe(Engine::Schema<TemplateRecognizer>& schema) {
    schema.Required("patterns", &TemplateRecognizer::patterns);
}

std::optional<Recognition> TemplateRecognizer::Recognize(const StrokeSet& strokes,
                                                         bool normalizeScale) const {
    const std::optional<Shape> drawn = Sample(strokes);
    if (!drawn) return std::nullopt;
    // Even spacing and a common centre make reversing the points enough; the size stays the same.
    Shape backwards = *drawn;
    std::ranges::reverse(backwards.points);

    std::optional<Recognition> best;
    for (const GesturePattern& pattern : patterns) {
        const std::optional<Shape> stored = Sample(pattern.strokes);
        if (!stored) continue;
        const float scale = normalizeScale ? stored->size / drawn->size : 1;
        const float score = std::max(Likeness(*drawn, scale, *stored), Likeness(backwards, scale, *stored));
        // The first of equally good patterns wins, and a score of 0 still counts as a match.
        if (!best || score > best->score) best = Recognition{pattern.name, score};
    }
    return best;
}

}  // namespace Services
