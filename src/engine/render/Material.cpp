#include "engine/render/Material.h"

#include <cctype>

#include "engine/content/Schema.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

template <class T>
T ReadAs(const Data& data, ReadContext& context) {
    T value{};
    ReadValue(value, data, context);
    return value;
}

// A number, a list of two to four numbers, a "#colour" or the path of a texture.
ShaderValue ReadProperty(const Data& data, ReadContext& context) {
    if (data.IsList()) {
        if (data.Items().size() == 2) return Vec4(ReadAs<Vec2>(data, context), 0, 0);
        return data.Items().size() == 3 ? Vec4(ReadAs<Vec3>(data, context), 1) : ReadAs<Vec4>(data, context);
    }
    const auto first = static_cast<unsigned char>(data.Text()[0]);
    if (first == '#') return ReadAs<Color>(data, context).ToVec4();
    if (std::isalpha(first)) return ReadAs<std::shared_ptr<Texture>>(data, context);
    return ReadAs<float>(data, context);
}

}  // namespace

template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& values, const Data& data, ReadContext& context) {
        for (const Data& entry : data.Entries()) values.Set(entry.Key(), ReadProperty(entry, context));
    }
};

void Material::Describe(Schema<Material>& schema) {
    schema.Required("shader", &Material::shader)
        .Field("defines", &Material::defines)
        .Field("properties", &Material::properties)
        .Field("queue", &Material::queue)
        .Field("blend", &Material::blend)
        .Field("cull", &Material::cull)
        .Field("fog", &Material::fog)
        .Field("readsDepth", &Material::readsDepth)
        .Field("colorWrite", &Material::colorWrite)
        .Field("depthWrite", &Material::depthWrite)
        .Field("depthTest", &Material::depthTest)
        .Field("stencilTest", &Material::stencilTest)
        .Field("stencilValue", &Material::stencilValue)
        .Field("stencilWrite", &Material::stencilWrite);
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    TypeOf<Material>().Copy(*this, *copy, {});
    copy->SetAssetName(AssetName());
    return copy;
}

bool Material::WritesDepth() const {
    return properties.Has("_ZWrite") ? properties.GetFloat("_ZWrite") != 0 : depthWrite;
}

Comparison Material::DepthTest() const {
    const float index = properties.GetFloat("_ZTest") - 1;
    const bool known = index >= 0 && index <= static_cast<float>(Comparison::Always);
    return known ? static_cast<Comparison>(index) : depthTest;
}

}  // namespace Engine
