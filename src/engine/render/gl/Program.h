// One variant of a shader, compiled and linked.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/Object.h"

namespace Engine {
class Shader;
}

namespace Engine::Gl {

class Program {
public:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
    };

    // `defines` is GLSL to put before the source. A shader that does not build is logged and is not usable.
    Program(const Shader& shader, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return usable; }
    void Use() const { glUseProgram(name); }

    // The uniforms that place a mesh, -1 where unused; and all the others.
    GLint model = -1;
    GLint modelNormals = -1;
    GLint bones = -1;
    std::vector<Uniform> uniforms;

private:
    bool AddStage(GLenum stage, const Shader& shader, const std::string& defines);
    bool Link(const Shader& shader);
    void FindUniforms();

    GLuint name = glCreateProgram();
    bool usable = false;
};

}  // namespace Engine::Gl
