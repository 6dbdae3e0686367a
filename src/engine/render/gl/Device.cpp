/*
 * Carries out draw calls with OpenGL, keeping GPU copies of meshes, textures and programs under
 * the revisions of their sources. BeginFrame must come before the first Draw, as it supplies the
 * global values that uniforms fall back on. Draw chooses a program, sets state, uniforms and
 * placement, and brings the mesh's buffers up to date before drawing. EndFrame puts back the state
 * that materials changed and returns the counts gathered since BeginFrame.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <array>
#include <glm/mat3x4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// OpenGL numbers its comparisons in the same order.
GLenum ToGl(Comparison comparison) {
    return GL_NEVER + static_cast<GLenum>(comparison);
}

void AllowAllWrites() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
}

void SetState(const Material& material) {
    Switch(GL_BLEND, material.blend != BlendMode::Opaque);
    // Additive adds the source, scaled by its alpha, to what is there; otherwise the two are
    // mixed. It has no effect while blending is off.
    glBlendFunc(GL_SRC_ALPHA, material.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(material.colorWrite, material.colorWrite, material.colorWrite, material.colorWrite);

    Switch(GL_CULL_FACE, material.cull != CullMode::Off);
    glCullFace(material.cull == CullMode::Front ? GL_FRONT : GL_BACK);

    // OpenGL writes no depth while the test is off, so a material that writes depth needs it on
    // even when its comparison is Always.
    Switch(GL_DEPTH_TEST, material.WritesDepth() || material.DepthTest() != Comparison::Always);
    glDepthFunc(ToGl(material.DepthTest()));
    glDepthMask(material.WritesDepth());

    // Stencil writes, too, happen only while the test is on.
    Switch(GL_STENCIL_TEST, material.stencilWrite || material.stencilTest != Comparison::Always);
    glStencilFunc(ToGl(material.stencilTest), material.stencilValue, 0xFF);
    // The value is replaced only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, material.stencilWrite ? GL_REPLACE : GL_KEEP);
}

template <class T>
T ValueOrZero(const ShaderValue* value) {
    // A null value and one of another kind both give null here, and so zero.
    const T* held = std::get_if<T>(value);
    return held ? *held : T(0);
}

void SetNumbers(const Program::Uniform& uniform, const ShaderValue* value) {
    // Kinds are not converted: a float set for a vec3 uniform reads as three zeros.
    const Vec4 vector = ValueOrZero<Vec4>(value);
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, ValueOrZero<float>(value)); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_MAT3: {
            const Mat3 matrix(ValueOrZero<Mat4>(value));
            glUniformMatrix3fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
            break;
        }
        case GL_FLOAT_MAT4: {
            const Mat4 matrix = ValueOrZero<Mat4>(value);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
            break;
        }
    }
}

void SetPlacement(const Program& program, const Geometry& geometry) {
    // Space is left-handed, so fronts wind clockwise on the screen unless the mesh is mirrored.
    const Mat3 axes(geometry.bones.empty() ? geometry.model : geometry.bones.front());
    glFrontFace(glm::determinant(axes) < 0 ? GL_CCW : GL_CW);

    if (geometry.bones.empty()) {
        const Mat3 normals = NormalMatrix(geometry.model);
        glUniformMatrix4fv(program.model, 1, GL_FALSE, &geometry.model[0].x);
        glUniformMatrix3fv(program.modelNormals, 1, GL_FALSE, &normals[0].x);
        return;
    }
    std::array<glm::mat3x4, kMaxBones> rows{};
    const int count = std::min(static_cast<int>(geometry.bones.size()), kMaxBones);
    // The last row of such a matrix is 0 0 0 1 and is not sent. Transposing makes rows into
    // columns, and the first three are kept: 12 numbers a bone instead of 16.
    for (int i = 0; i < count; ++i) rows[i] = glm::mat3x4(glm::transpose(geometry.bones[i]));
    glUniformMatrix3x4fv(program.bones, count, GL_FALSE, &rows[0][0].x);
}

}  // namespace

// White takes the place of textures that are missing or have unusable pixels. Its own four bytes
// fit its size of 1 by 1, so the fallback in Bind ends there.
Device::Device() : white(std::make_shared<Texture>()) {
    white->pixels = Pixels::Filled(1, 1, kWhite);
}

void Device::BeginFrame(const ShaderValues& globalValues) {
    meshCopies.ForgetDropped();
    textureCopies.ForgetDropped();
    programs.ForgetDropped();

    // Only the address is kept, so the values must live until the frame's last Draw.
    globals = &globalValues;
    textures = {};
    stats = {};
    MeshBuffers::SetDefaultAttributes();
    // A scissor left on would cut off clears as well as draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glBlendEquation(GL_FUNC_ADD);
}

DrawStats Device::EndFrame() {
    AllowAllWrites();
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST})
        glDisable(capability);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    return stats;
}

void Device::Clear(const Color& color) {
    // glClear obeys the write masks, and the last material may have switched some off.
    AllowAllWrites();
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::Draw(const DrawCall& call) {
    if (!call.material->shader) return;
    const Program& program = ProgramFor(call);
    if (!program.IsUsable()) return;

    // glUniform calls act on the program in use, so this comes before uniforms and placement.
    program.Use();
    SetState(*call.material);
    SetUniforms(program, call);
    SetPlacement(program, call.geometry);

    MeshBuffers& buffers = meshCopies.Of(call.geometry.mesh->GetRevision());
    buffers.Refresh(*call.geometry.mesh);
    // A submesh that gives no triangles does not count as a draw call.
    if (const int triangles = buffers.Draw(call.submesh)) stats += {1, triangles};
}

const Program& Device::ProgramFor(const DrawCall& call) {
    const Material& material = *call.material;
    // This text is also the key of the program variant. An opaque material with fog and no defines
    // of its own, drawn with bones and no shadows, gives FOG and then SKINNED. The order matters:
    // the same names in another order make another variant.
    std::string defines;
    const auto define = [&defines](std::string_view name) {
        defines.append("#define ").append(name) += '\n';
    };
    for (const std::string& name : material.defines) define(name);
    if (material.fog) define("FOG");
    if (material.blend != BlendMode::Opaque) define("BLENDED");
    if (!call.geometry.bones.empty()) define("SKINNED");
    if (call.receivesShadows) define("SHADOWED");
    // Left out while there is no depth texture, even if the material asks for one.
    if (textures.cameraDepth != 0 && material.readsDepth) define("DEPTH_TEXTURE");

    const Shader& shader = *material.shader;
    // try_emplace constructs the program only if the key is new, so each variant of a shader is
    // made once and then reused.
    return programs.Of(shader.GetRevision()).try_emplace(defines, shader, defines).first->second;
}

void Device::SetUniforms(const Program& program, const DrawCall& call) {
    GLint textureUnit = 0;
    for (const Program::Uniform& uniform : program.uniforms) {
        // The material comes first, then this device's values, then the globals. The first to know
        // the name wins, even if its value is of another kind.
        const ShaderValue* value = call.material->properties.Find(uniform.name);
        if (!value) value = values.Find(uniform.name);
        if (!value) value = globals->Find(uniform.name);

        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
            // Each sampler gets a unit of its own, counted from 0 in each call. The unit must be
            // active before BindSampler, because glBindTexture acts on the active one.
            glActiveTexture(GL_TEXTURE0 + textureUnit);
            BindSampler(uniform.name, value, call);
            glUniform1i(uniform.location, textureUnit++);
        } else {
            SetNumbers(uniform, value);
        }
    }
}

void Device::BindSampler(const std::string& name, const ShaderValue* value, const DrawCall& call) {
    // These three names belong to the frame, so a value set under one of them is not used.
    if (name == "uShadowMap") return glBindTexture(GL_TEXTURE_2D, textures.shadowMap);
    if (name == "_CameraDepthTexture") return glBindTexture(GL_TEXTURE_2D, textures.cameraDepth);
    if (name == "uPicture") return glBindTexture(GL_TEXTURE_2D, textures.picture);
    // The geometry's own texture, such as a sprite's picture, wins over the material's.
    if (name == "_MainTex" && call.geometry.texture) return Bind(*call.geometry.texture);

    const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
    Bind(texture && *texture ? **texture : *white);
}

void Device::Bind(const Texture& texture) {
    const auto& [width, height, rgba] = texture.pixels;
    // glTexImage2D reads width * height * 4 bytes whatever the array holds, so a mismatch must not
    // reach it. A picture of 2 by 3 needs 24.
    if (rgba.empty() || std::ssize(rgba) != std::ptrdiff_t{width} * height * 4) return Bind(*white);

    TextureCopy& copy = textureCopies.Of(texture.GetRevision());
    glBindTexture(GL_TEXTURE_2D, copy.object.Name());
    // Binding comes before this check because the draw needs it either way; the upload below is
    // only for a revision that the copy does not hold yet.
    if (copy.revision == texture.GetRevision().Number()) return;
    copy.revision = texture.GetRevision().Number();

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The smaller levels are made from the one just uploaded, and the minifying filter reads them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine::Gl
