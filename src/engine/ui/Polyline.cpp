#include "engine/ui/Polyline.h"

#include "engine/content/Schema.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Placement.h"

namespace Engine {

namespace {

// A sharp corner reaches out no more than this many half-thicknesses.
constexpr float kLongestMitre = 2;

// Across the line: a clear edge, the two sides of the solid core, and the other clear edge.
using Section = std::array<Brush::Point, 4>;

Vec2 LeftOf(const Vec2& from, const Vec2& to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

// From point `i` to the left edge of a line that is two units thick.
Vec2 Mitre(const std::vector<Vec2>& path, size_t i) {
    if (i == 0) return LeftOf(path[0], path[1]);
    const Vec2 before = LeftOf(path[i - 1], path[i]);
    if (i + 1 == path.size()) return before;
    const Vec2 between = Normalized(before + LeftOf(path[i], path[i + 1]));
    return IsZero(between) ? before : between / std::max(glm::dot(between, before), 1 / kLongestMitre);
}

}  // namespace

void Polyline::Describe(Schema<Polyline>& schema) {
    schema.Base<Graphic>()
        .Field("points", &Polyline::points)
        .Field("relative", &Polyline::relative)
        .Field("thickness", &Polyline::thickness);
}

void Polyline::Draw(Brush& brush, const Rect& rect) {
    std::vector<Vec2> path;
    for (const Vec2& point : points) {
        const Vec2 local = relative ? PointIn(rect, point) : point;
        if (path.empty() || !SamePoint(local, path.back())) path.push_back(local);
    }
    if (path.size() < 2) return;

    const float pixel = 1 / brush.Resolution();
    const float core = std::max(thickness - pixel, 0.0f) / 2;
    const auto sectionAt = [&](size_t i) {
        const Vec2 left = Mitre(path, i);
        const auto at = [&](float reach, const Color& tint) {
            return Brush::Point{path[i] + left * reach, {}, tint};
        };
        return Section{at(core + pixel, color.WithAlpha(0)), at(core, color), at(-core, color),
                       at(-core - pixel, color.WithAlpha(0))};
    };

    const AtlasRegion& white = brush.GetPainter().White();
    Section from = sectionAt(0);
    for (size_t i = 1; i < path.size(); ++i) {
        const Section to = sectionAt(i);
        for (size_t band = 0; band + 1 < from.size(); ++band) {
            brush.Triangle(white, from[band], from[band + 1], to[band + 1]);
            brush.Triangle(white, from[band], to[band + 1], to[band]);
        }
        from = to;
    }
}

}  // namespace Engine
