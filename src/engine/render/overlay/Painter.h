// Draws flat, textured triangles over the finished frame, in as few draw calls as it can.
// Positions are pixels from the bottom-left corner. It lives and dies with a GL context current.
#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/overlay/Atlas.h"

#include <map>
#include <tuple>

namespace Engine {

class Font;
class Picture;

class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        // Multiplies the texture. Its colour is not multiplied by its alpha.
        Vec4 tint;
    };

    struct Glyph {
        AtlasRegion region;
        // In pixels from the pen; empty for a blank.
        Rect bounds;
    };

    Painter();
    ~Painter();

    void Begin(glm::ivec2 screenSize);
    // Draws everything added since Begin into the bound framebuffer.
    DrawStats End();

    // Regions are good until the next Begin.
    const AtlasRegion& White() const { return white; }
    // The picture, made for being drawn at `scale` pixels for each unit of its own size.
    const AtlasRegion& Region(const Picture& picture, float scale);
    const Glyph& FindGlyph(Font& font, char32_t character, int pixelSize, int outline);

    // Nothing that is added from now on shows outside `area`.
    void SetClip(const Rect& area) { clip = area; }
    void AddTriangle(const AtlasRegion& region, const Vertex& a, const Vertex& b, const Vertex& c);

private:
    struct Batch {
        unsigned texture;
        Rect clip;
        int vertexCount = 0;
    };

    void ResetAtlas();

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;

    Atlas atlas;
    AtlasRegion white;
    // By the picture's id, then by width in pixels.
    std::map<uint32_t, std::map<int, AtlasRegion>> pictures;
    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs;

    glm::ivec2 screenSize{};
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine
