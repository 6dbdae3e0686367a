// Gives an enemy one of several skins at random.
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game {

class RandomMaterial : public Component {
public:
    Ref<SkinnedMeshRenderer> mesh;
    std::vector<std::shared_ptr<Material>> listMat;

    static void Describe(Schema<RandomMaterial>& schema);

private:
    void OnCreate() override;

    // So that the pieces cut from an enemy keep its skin.
    bool chosen = false;
};

}  // namespace Game
