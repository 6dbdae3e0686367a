/*
 * Advances the noise of the active cameras in the cameras phase, then hands the directors the
 * activations gathered since the last run.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraDirector.h"
#include "engine/scene/Time.h"

namespace Engine {

void CameraSystem::Activate(VirtualCamera& camera) {
    active.push_back(&camera);
    activations.emplace_back(&camera);
}

void CameraSystem::Deactivate(VirtualCamera& camera) {
    std::erase(active, &camera);
}

void CameraSystem::Run(Phase phase) {
    if (phase != Phase::Cameras) return;
    for (VirtualCamera* camera : active) camera->AdvanceNoise(Time::Delta());
    // Coming last, the newest active camera takes over again when a later one is disabled.
    if (!active.empty()) activations.emplace_back(active.back());
    for (CameraDirector* director : directors) director->Direct(activations, Time::Delta());
    activations.clear();
}

}  // namespace Engine
