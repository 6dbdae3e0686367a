// Named values for shaders to read: a material's properties, or the global values of a world.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Texture;

// Vectors and colours are all kept as four numbers; a shader takes as many as it declares.
using ShaderValue = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

class ShaderValues {
public:
    void Set(std::string_view name, ShaderValue value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, const Vec3& value) { Set(name, Vec4(value, 0)); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value.ToVec4()); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const ShaderValue* Find(std::string_view name) const;
    // A value that is missing, or of another kind, reads as zero.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

private:
    std::map<std::string, ShaderValue, std::less<>> values;
};

// What every shader of the current world reads when its material does not say otherwise.
ShaderValues& GlobalShaderValues();

}  // namespace Engine
