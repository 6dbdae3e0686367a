// The finish gate, which throws confetti when the level is won.
#pragma once

#include "engine/render/ParticleEffect.h"
#include "game/Prelude.h"

namespace Game {

class Door : public Component {
public:
    static void Describe(Schema<Door>& schema);

    std::vector<Ref<ParticleEffect>> confetties;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWin();
};

}  // namespace Game
