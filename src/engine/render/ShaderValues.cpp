/*
 * Keeps shader values by name; the typed getters go through Find, and the global set is the one
 * held by the current RenderScene.
 */
#include "engine/render/ShaderValues.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void ShaderValues::Set(std::string_view name, ShaderValue value) {
    if (const auto found = values.find(name); found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(name, std::move(value));
    }
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

float ShaderValues::GetFloat(std::string_view name) const {
    // std::get_if accepts the null pointer that Find gives for an unknown name and returns null,
    // just as it does for a value of another kind.
    const float* value = std::get_if<float>(Find(name));
    return value ? *value : 0;
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? Color{value->x, value->y, value->z, value->w} : Color{0, 0, 0, 0};
}

ShaderValues& GlobalShaderValues() {
    return RenderScene::Current().globals;
}

}  // namespace Engine
