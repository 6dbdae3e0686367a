/*
 * Draws one quad that is rebuilt on each Prepare, so a changed size or colour shows at the next
 * draw; the bounds are a cube around the node that holds the quad however it is turned.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Schema.h"
#include "engine/render/Quads.h"
#include "engine/render/Texture.h"

namespace Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("faceCamera", &SpriteRenderer::faceCamera);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (color.a <= 0) return {};
    // Half the diagonal, which is how far the corners are from the centre: a size of 3 by 4 at
    // scale 1 reaches 2.5.
    const float reach = glm::length(size * Vec2(GetNode().WorldScale())) / 2;
    return {GetNode().Position() - reach, GetNode().Position() + reach};
}

Geometry SpriteRenderer::Prepare(const Transform& eye) {
    quad.Clear();
    AddQuad(quad, Vec3(0), kRight * size.x / 2.0f, kUp * size.y / 2.0f, color);
    const Node& node = GetNode();
    return {.mesh = &quad,
            .model = faceCamera ? Compose(node.Position(), eye.Rotation(), node.WorldScale())
                                : node.LocalToWorld(),
            .texture = sprite.get()};
}

}  // namespace Engine
