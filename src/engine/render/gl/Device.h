// Draws meshes with materials. It keeps the GL copy of each mesh, texture and shader from the first time
// that it is drawn until it has been dropped.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Revision.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"

namespace Engine::Gl {

class Device {
public:
    // The textures that the engine itself draws, which shaders reach by name.
    struct FrameTextures {
        GLuint shadowMap = 0;    // uShadowMap
        GLuint cameraDepth = 0;  // _CameraDepthTexture
        GLuint picture = 0;      // uPicture
    };

    Device();

    // Frees what belonged to dropped assets, and sets all the state that other drawing may have changed.
    void BeginFrame(const ShaderValues& globals);
    // Leaves OpenGL's state plain for whoever draws next.
    DrawStats EndFrame();

    // Clears colour, depth and stencil of the bound framebuffer.
    void Clear(const Color& color);
    void Draw(const DrawCall& call);

    // A uniform is looked for in the material, then here, then among the global values; else it is zero.
    ShaderValues values;
    FrameTextures textures;

private:
    template <class Copy>
    class Copies {
    public:
        Copy& Of(const Revision& asset) {
            Entry& entry = entries[asset.Identity().get()];
            entry.asset = asset.Identity();
            return entry.copy;
        }
        void ForgetDropped() {
            std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
        }

    private:
        struct Entry {
            std::weak_ptr<const void> asset;
            Copy copy;
        };
        std::unordered_map<const void*, Entry> entries;
    };

    struct TextureCopy {
        TextureObject object;
        std::uint64_t revision = 0;
    };

    const Program& ProgramFor(const DrawCall& call);
    void SetUniforms(const Program& program, const DrawCall& call);
    void BindSampler(const std::string& name, const ShaderValue* value, const DrawCall& call);
    void Bind(const Texture& texture);

    Copies<MeshBuffers> meshCopies;
    Copies<TextureCopy> textureCopies;
    // A shader's variants, by their defines.
    Copies<std::map<std::string, Program>> programs;
    std::shared_ptr<Texture> white;
    const ShaderValues* globals = nullptr;
    DrawStats stats;
};

}  // namespace Engine::Gl
