// Gives a pooled effect back when its particles have run out.
#pragma once

#include "engine/render/ParticleEffect.h"
#include "game/Prelude.h"

namespace Game {

class ParticleToPool : public Component, public ParticleStopListener {
    void OnParticlesStopped() override;
};

}  // namespace Game
