/*
 * The constructor compiles one source twice, as vertex and as fragment stage, links the two and
 * then sorts the active uniforms. The first step that fails is logged and ends the work, which
 * leaves the program unusable and its uniform list empty.
 */
#include "engine/render/gl/Program.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace Engine::Gl {
namespace {

// Samplers default to low precision, which software drivers emulate at a cost.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

using Text = std::array<char, 2048>;

// The driver's message can refer to files only by number, so the log gives the key to them: two
// files read as "0 is" the first, "1 is" the second.
void LogFailure(const Shader& shader, const Text& message) {
    std::string numbering;
    for (std::size_t i = 0; i < shader.files.size(); ++i) {
        numbering += fmt::format("{}{} is {}", i == 0 ? "" : ", ", i, shader.files[i]);
    }
    Log::Error("A shader does not compile (file {}): {}", numbering, message.data());
}

}  // namespace

Program::Program(const Shader& shader, const std::string& defines) {
    usable = AddStage(GL_VERTEX_SHADER, shader, "#define VERTEX\n" + defines) &&
             AddStage(GL_FRAGMENT_SHADER, shader, "#define FRAGMENT\n" + defines) && Link(shader);
    if (usable) FindUniforms();
}

Program::~Program() {
    glDeleteProgram(name);
}

// The parts are joined with nothing between them, so `defines` has to end its own last line. The
// preamble goes first because GLSL accepts #version only ahead of all other code.
bool Program::AddStage(GLenum stage, const Shader& shader, const std::string& defines) {
    const std::array parts{kPreamble, defines.c_str(), shader.source.c_str()};
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, parts.size(), parts.data(), nullptr);
    glCompileShader(object);

    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(name, object);
    } else {
        Text message{};
        glGetShaderInfoLog(object, message.size(), nullptr, message.data());
        LogFailure(shader, message);
    }
    // An attached shader is only marked here and lives on until the program is deleted; one that
    // failed to compile goes at once.
    glDeleteShader(object);
    return compiled;
}

bool Program::Link(const Shader& shader) {
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Text message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        LogFailure(shader, message);
    }
    return linked;
}

void Program::FindUniforms() {
    // Locations exist only after a successful link. A uniform that the shader does not use gets
    // -1.
    model = glGetUniformLocation(name, "uModel");
    modelNormals = glGetUniformLocation(name, "uModelNormals");
    bones = glGetUniformLocation(name, "uBones");

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Text uniformName{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniformName.size(), nullptr, &size, &type, uniformName.data());
        const GLint location = glGetUniformLocation(name, uniformName.data());
        // Compared by location, not by name, because OpenGL reports an array under the name of its
        // first element: uBones[0] has the same location as uBones.
        if (location != model && location != modelNormals && location != bones) {
            uniforms.push_back({uniformName.data(), location, type});
        }
    }
}

}  // namespace Engine::Gl
