// Keeps the virtual cameras in the order of their activation, and runs the directors once a frame.
#pragma once

#include "engine/scene/World.h"

namespace Engine {

class CameraDirector;
class VirtualCamera;

class CameraSystem : public System {
public:
    void Activate(VirtualCamera& camera);
    void Deactivate(VirtualCamera& camera);
    void Add(CameraDirector& director) { directors.push_back(&director); }
    void Remove(CameraDirector& director) { std::erase(directors, &director); }

    void Run(Phase phase) override;

private:
    std::vector<VirtualCamera*> active;
    // Since the last run. A camera that was live only between two runs still counts as a blend's start.
    std::vector<Ref<VirtualCamera>> activations;
    std::vector<CameraDirector*> directors;
};

}  // namespace Engine
