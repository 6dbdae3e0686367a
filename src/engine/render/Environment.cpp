#include "engine/render/Environment.h"

#include "engine/content/Schema.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("zenithColor", &Environment::zenithColor)
        .Field("horizonColor", &Environment::horizonColor)
        .Field("toSun", &Environment::toSun)
        .Field("sunColor", &Environment::sunColor)
        .Field("ambientAbove", &Environment::ambientAbove)
        .Field("ambientBelow", &Environment::ambientBelow)
        .Field("shadowStrength", &Environment::shadowStrength)
        .Field("shadowDistance", &Environment::shadowDistance);
}

Environment* Environment::Current() {
    const auto& environments = RenderScene::Current().environments;
    return environments.empty() ? nullptr : environments.back();
}

void Environment::OnEnable() {
    RenderScene::Current().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderScene::Current().environments, this);
}

}  // namespace Engine
