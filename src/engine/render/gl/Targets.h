// The off-screen surfaces that a frame is drawn into. Making one throws std::runtime_error if the driver
// refuses it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl/Object.h"

namespace Engine::Gl {

// A framebuffer around one texture: GL_RGBA8, GL_DEPTH24_STENCIL8, or GL_DEPTH_COMPONENT16 for a shadow map.
class TextureTarget {
public:
    TextureTarget(glm::ivec2 size, GLenum format);

    // Also sets the viewport.
    void Bind() const;
    GLuint FramebufferName() const { return framebuffer.Name(); }
    GLuint TextureName() const { return texture.Name(); }

private:
    glm::ivec2 size;
    TextureObject texture;
    Framebuffer framebuffer;
};

// Colour, depth and stencil for the 3D scene.
class SceneTarget {
public:
    // With 0 samples it draws straight into its picture.
    SceneTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    // Leaves this target bound.
    void CopyDepthTo(const TextureTarget& depth) const;
    // Ends the drawing and returns the finished picture.
    const TextureTarget& Resolve() const;
    // Copies the resolved picture to the window, which it leaves bound.
    void CopyToWindow() const;

private:
    void Copy(GLuint from, GLuint to, GLbitfield what) const;

    glm::ivec2 size;
    int samples;
    TextureTarget picture;
    Renderbuffer sampledColor;
    Renderbuffer depthStencil;
    Framebuffer framebuffer;
};

}  // namespace Engine::Gl
