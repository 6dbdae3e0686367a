// On a map's root: builds the whole world round the map's route, in the style of a setting.
// It comes after the `Map` among the components, so that the platforms have been put in their places.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class MeshRenderer;
}  // namespace Engine

namespace Game {

class Setting;

namespace Landscape {
class Batches;
class Course;
}  // namespace Landscape

class Scenery : public Engine::Component {
public:
    static void Describe(Engine::Schema<Scenery>& schema);

    std::shared_ptr<Setting> setting;
    // Another seed arranges the same things differently.
    int seed = 0;

private:
    // A mesh that is only drawn while the camera is within `range` of it.
    struct Chunk {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Bounds bounds;
        float range = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void AddChunks(Engine::Node& root, const Landscape::Batches& batches, float seaLevel);
    void AddSea(Engine::Node& root, const Landscape::Course& course) const;
    void AddAtmosphere(const Landscape::Course& course) const;

    std::vector<Chunk> chunks;
};

}  // namespace Game
