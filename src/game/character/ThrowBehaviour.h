// Throws a shuriken at whatever the player taps that is tagged as a target. Enemies aim their shots at
// its node.
#pragma once

#include "game/flow/EventCenter.h"

namespace Game {

class ThrowBehaviour : public Component {
public:
    static constexpr float COOL_DOWN = 1;

    static void Describe(Schema<ThrowBehaviour>& schema);

    // Does nothing while cooling down.
    void Throw(const RaycastHit& hit);
    // Launches at once, without the animation.
    void Throw(const Vec3& direction);

    std::shared_ptr<Prefab> shurikenPrefab;
    float coolDown = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnAction(EventName, const Payload& data);
};

}  // namespace Game
