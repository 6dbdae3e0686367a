/*
 * A SceneTarget is bound and drawn into, may hand its depth to a TextureTarget on the way, and is
 * then resolved to a plain picture that can be copied to the window. The order matters: Resolve
 * gives up depth and stencil, so CopyDepthTo has to come before it, and CopyToWindow reads what
 * Resolve has finished. The copies are unscaled and change the framebuffer bindings.
 */
#include "engine/render/gl/Targets.h"

#include <stdexcept>

namespace Engine::Gl {
namespace {

// Checks whichever framebuffer is bound for drawing, so it is called right after the attachments
// are made.
void RequireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot make a surface to draw on.");
    }
}

// Attaches to the framebuffer that is bound, so the caller binds its own first. With 0 samples the
// storage is an ordinary single-sampled one.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

TextureTarget::TextureTarget(glm::ivec2 size, GLenum format) : size(size) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // OpenGL ES does not filter plain depth values linearly; such a texture would count as
    // incomplete. The shadow map may use linear filtering because it is read through a comparison.
    const GLint filter = format == GL_DEPTH24_STENCIL8 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLenum attachment = GL_COLOR_ATTACHMENT0;
    if (format == GL_DEPTH24_STENCIL8) {
        attachment = GL_DEPTH_STENCIL_ATTACHMENT;
    } else if (format == GL_DEPTH_COMPONENT16) {
        attachment = GL_DEPTH_ATTACHMENT;
        // Shaders that read it through a shadow sampler get the result of comparing depths, not
        // the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    RequireComplete();
}

void TextureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

SceneTarget::SceneTarget(glm::ivec2 size, int samples)
    : size(size), samples(samples), picture(size, GL_RGBA8) {
    // Making the picture has bound the picture's own framebuffer, so this one must be bound before
    // anything is attached.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (samples > 0) {
        Attach(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.TextureName(), 0);
    }
    // Takes the same number of samples as the colour, since a framebuffer with mixed counts is
    // incomplete.
    Attach(depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    RequireComplete();
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void SceneTarget::CopyDepthTo(const TextureTarget& depth) const {
    // Blitting depth needs the same format on both sides, so `depth` must be GL_DEPTH24_STENCIL8,
    // and it should have this target's size.
    Copy(framebuffer.Name(), depth.FramebufferName(), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Bind();
}

const TextureTarget& SceneTarget::Resolve() const {
    // A phone's tiled GPU then need not write depth and stencil out to memory.
    const GLenum spent = GL_DEPTH_STENCIL_ATTACHMENT;
    // Acts on the bound framebuffer, so this target must still be bound when Resolve is called.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &spent);
    // Without multisampling the scene is already in the picture.
    if (samples > 0) Copy(framebuffer.Name(), picture.FramebufferName(), GL_COLOR_BUFFER_BIT);
    return picture;
}

void SceneTarget::CopyToWindow() const {
    Copy(picture.FramebufferName(), 0, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::Copy(GLuint from, GLuint to, GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal rectangles are required when the source is multisampled, and GL_NEAREST whenever depth
    // or stencil is copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, what, GL_NEAREST);
}

}  // namespace Engine::Gl
