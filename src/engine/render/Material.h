// How a surface is drawn: a shader, its named properties, a place in the drawing order, and blend, depth and
// stencil state. A loaded material is shared by all who load it; copy it to change it for one object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/ShaderValues.h"

namespace Engine {

class Shader;

// The "_ZTest" property counts these from 1.
enum class Comparison { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
constexpr const char* EnumNames(Comparison) {
    return "Never Less Equal LessEqual Greater NotEqual GreaterEqual Always";
}

enum class BlendMode { Opaque, Alpha, Additive };
constexpr const char* EnumNames(BlendMode) {
    return "Opaque Alpha Additive";
}

enum class CullMode { Off, Back, Front };
constexpr const char* EnumNames(CullMode) {
    return "Off Back Front";
}

class Material : public Asset {
public:
    // Lower queues draw first. Up to kLastOpaqueQueue things draw from near to far; then comes the sky, and
    // after it things draw from far to near.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    static void Describe(Schema<Material>& schema);

    std::shared_ptr<Shader> shader;
    // Switches of the shader, given to it as macros.
    std::vector<std::string> defines;
    ShaderValues properties;

    int queue = kOpaqueQueue;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool fog = true;
    // Asks for "_CameraDepthTexture", which is copied only in frames that draw such a material.
    bool readsDepth = false;
    bool colorWrite = true;
    // The properties "_ZWrite" and "_ZTest", where set, take the place of these two.
    bool depthWrite = true;
    Comparison depthTest = Comparison::LessEqual;
    // A pixel is drawn when `stencilValue` compares so with the stencil buffer, and may then be written to
    // it.
    Comparison stencilTest = Comparison::Always;
    int stencilValue = 0;
    bool stencilWrite = false;

    // An instance that can be changed without affecting this one.
    std::shared_ptr<Material> Copy() const;

    bool WritesDepth() const;
    Comparison DepthTest() const;
    bool IsOpaque() const { return queue <= kLastOpaqueQueue; }
};

}  // namespace Engine
