/*
 * Hands its own node to the shared pool, which files it by the node's name.
 */
#include "game/effects/ParticleToPool.h"

#include "game/effects/ObjectPool.h"

namespace Game {

void ParticleToPool::OnParticlesStopped() {
    ObjectPool::Instance->ReturnToPool(GetNode());
}

}  // namespace Game
