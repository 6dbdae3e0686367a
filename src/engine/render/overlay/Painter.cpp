/*
 * Gathers triangles in memory between Begin and End, then uploads them once and issues one draw
 * call per batch. Region and FindGlyph rasterize a picture or glyph into the atlas on its first
 * request and answer repeats from their maps. These maps hold places in the atlas, so ResetAtlas
 * empties all of them together. Begin must come first in a frame, because it may do that reset and
 * it drops the last frame's vertices and batches.
 */
#include "engine/render/overlay/Painter.h"

#include "engine/render/overlay/Font.h"
#include "engine/render/overlay/Picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace Engine {

namespace {

// Beyond this the atlas is emptied, and refilled with what is still on the screen.
constexpr size_t kMostPages = 4;
// A picture asked for at more sizes than this is being resized smoothly, and gets coarser steps.
constexpr size_t kMostExactSizes = 4;

// Turns pixels into clip space: on a screen 800 pixels wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5. Multiplying the tint by its alpha here matches the blend function set in End.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 screenSize;
out vec2 atlasPoint;
out vec4 premultipliedTint;
void main() {
    atlasPoint = uv;
    premultipliedTint = vec4(tint.rgb * tint.a, tint.a);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 atlasPoint;
in vec4 premultipliedTint;
out vec4 color;
void main() {
    color = texture(atlas, atlasPoint) * premultipliedTint;
})";

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    // A stage that failed to compile makes the link fail too, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("The graphics driver refuses the interface's shader.");
    return program;
}

void DeclareAttribute(GLuint location, GLint floats, GLuint offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Painter::Vertex),
                          reinterpret_cast<const void*>(uintptr_t{offset}));
}

}  // namespace

Painter::Painter() : program(BuildProgram()) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    // Each attribute pointer records the buffer bound when it is declared, so the buffer is bound
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DeclareAttribute(0, 2, offsetof(Vertex, position));
    DeclareAttribute(1, 2, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, offsetof(Vertex, tint));
    glBindVertexArray(0);
}

Painter::~Painter() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

// screenSize starts at zero, so the first Begin with a real size runs ResetAtlas, which creates
// the white region.
void Painter::Begin(glm::ivec2 size) {
    glActiveTexture(GL_TEXTURE0);
    // In a window of another size every sprite and glyph is needed at another size too.
    if (size != screenSize || atlas.PageCount() > kMostPages) ResetAtlas();
    screenSize = size;
    clip = {Vec2(0), Vec2(size)};
    vertices.clear();
    batches.clear();
}

void Painter::ResetAtlas() {
    atlas.Clear();
    pictures.clear();
    glyphs.clear();
    white = atlas.Add(Bitmap({1, 1}, {255, 255, 255, 255}));
}

// Caches by width in pixels. If the atlas limit allows, an SVG 100 units wide at scale 1.5 is made
// 150 wide, while a PNG of that width stops at its own 100. Once four widths are cached and 150 is
// not among them, the SVG gets bit_ceil(150) = 256, or `widest` if that is less.
const AtlasRegion& Painter::Region(const Picture& picture, float scale) {
    const Vec2 size = picture.Size();
    const float largestScale = Atlas::kLargestBitmap / std::max(size.x, size.y);
    const int widest = std::max(
        1, static_cast<int>(size.x * (picture.IsVector() ? largestScale : std::min(largestScale, 1.0f))));
    int width = std::clamp(static_cast<int>(std::lround(size.x * std::min(scale, largestScale))), 1, widest);

    auto& sizes = pictures[picture.Id()];
    if (sizes.size() >= kMostExactSizes && !sizes.contains(width)) {
        width = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))), widest);
    }
    const auto [entry, isNew] = sizes.try_emplace(width);
    if (isNew) entry->second = atlas.Add(picture.Rasterize(width));
    // A std::map does not move its entries, so this reference survives later additions.
    return entry->second;
}

const Painter::Glyph& Painter::FindGlyph(Font& font, char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({&font, character, pixelSize, outline});
    // Blanks are found here too: they keep an empty Glyph and are not rasterized again.
    if (!isNew) return entry->second;

    const GlyphImage image = font.Rasterize(character, pixelSize, outline);
    if (!image.bitmap.pixels.empty()) {
        // A clear rim keeps the glyph's edge smooth when it is drawn turned or scaled.
        Bitmap rimmed(image.bitmap.size + 2);
        for (int y = 0; y < image.bitmap.size.y; ++y) {
            std::copy_n(&image.bitmap.At(0, y), image.bitmap.size.x, &rimmed.At(1, y + 1));
        }
        // The rim moves the corner out by one: a 10x12 bitmap at offset (1, -2) becomes 12x14 with
        // bounds from (0, -3) to (12, 11).
        const Vec2 corner(image.offset - 1);
        entry->second = {atlas.Add(rimmed), {corner, corner + Vec2(rimmed.size)}};
    }
    return entry->second;
}

void Painter::AddTriangle(const AtlasRegion& region, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Only the last batch is compared, so triangles keep their order and later ones cover earlier
    // ones. Textures A, B, A therefore take three batches.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != clip) {
        batches.push_back({region.texture, clip});
    }
    vertices.insert(vertices.end(), {a, b, c});
    batches.back().vertexCount += 3;
}

DrawStats Painter::End() {
    if (batches.empty()) return {};

    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    // A sampler object left on this unit would override the filtering set on the atlas textures.
    glBindSampler(0, 0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);

    int first = 0;
    for (const Batch& batch : batches) {
        const glm::ivec2 low(glm::round(batch.clip.min));
        // Both edges are rounded, so clips that share an edge meet without a gap: 10.4 to 20.6
        // gives low 10 and size 11. A reversed clip becomes zero, since glScissor rejects negative
        // sizes.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip.max)) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    return {static_cast<int>(batches.size()), first / 3};
}

}  // namespace Engine
