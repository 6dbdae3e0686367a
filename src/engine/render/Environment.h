// The sky and the light of a place. Of those enabled, the last to be is the one that counts.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

class Environment : public Component {
public:
    static void Describe(Schema<Environment>& schema);

    // May be none; the scene is then lit by the defaults below.
    static Environment* Current();

    Color zenithColor{0.24f, 0.56f, 0.98f, 1};
    // Where there is fog, its colour takes the place of this one.
    Color horizonColor{0.8f, 0.93f, 1, 1};

    // Towards the sun, in world space.
    Vec3 toSun{-0.55f, 0.8f, -0.4f};
    // A surface in full sun gets the sun's and the ambient colour added together: keep the sum near white.
    Color sunColor{0.38f, 0.38f, 0.25f, 1};
    // On surfaces that face up, and on those that face down.
    Color ambientAbove{0.7f, 0.69f, 0.82f, 1};
    Color ambientBelow{0.58f, 0.53f, 0.6f, 1};

    // How much of the sun a shadow takes away; 0 also saves drawing them.
    float shadowStrength = 0.8f;
    // How far in front of the camera shadows reach. The farther, the coarser.
    float shadowDistance = 11;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
