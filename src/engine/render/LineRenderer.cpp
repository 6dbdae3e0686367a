#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/content/Schema.h"

namespace Engine {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return worldSpace ? points[index] : GetNode().TransformPoint(points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (std::size_t i = 0; i < points.size(); ++i) bounds.Add(WorldPoint(i));
    return {bounds.min - width, bounds.max + width};
}

Geometry LineRenderer::Prepare(const Transform& eye) {
    ribbon.Clear();
    auto& indices = ribbon.submeshes.emplace_back();
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        const Vec3 previous = WorldPoint(i == 0 ? 0 : i - 1);
        const Vec3 next = WorldPoint(std::min(i + 1, points.size() - 1));
        const Vec3 side = Normalized(glm::cross(next - previous, point - eye.Position())) * (width / 2);
        length += glm::distance(previous, point);

        const auto here = static_cast<std::uint32_t>(ribbon.positions.size());
        ribbon.positions.insert(ribbon.positions.end(), {point + side, point - side});
        ribbon.uvs.insert(ribbon.uvs.end(), {{length, 0}, {length, 1}});
        if (i > 0) indices.insert(indices.end(), {here - 2, here - 1, here, here, here - 1, here + 1});
    }
    ribbon.colors.assign(ribbon.positions.size(), color);
    return {.mesh = &ribbon};
}

}  // namespace Engine
