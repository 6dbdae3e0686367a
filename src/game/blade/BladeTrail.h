// A ribbon through the node's recent positions that fades with age. It is rebuilt into the node's mesh
// every frame.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Prelude.h"

#include <deque>

namespace Game {

struct TrailSection {
    Vec3 point{};
    float time = 0;
    // The direction in which the ribbon extends from the point.
    Vec3 upDir{};
};

class BladeTrail : public Component {
public:
    static void Describe(Schema<BladeTrail>& schema);

    // Takes a sample if the node has moved far enough.
    void Iterate(float itterateTime);
    void UpdateTrail(float currentTime, float deltaTime);

    void StartTrail(float timeToTweenTo, float fadeInTime);
    void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
    void ClearTrail();
    void FadeOut(float fadeTime);
    void SetTrailColor(const Color& color);

    // The ribbon's width.
    float height = 2;
    // A sample's life, which moves towards `desiredTime` at `timeTransitionSpeed`.
    float time = 2;
    float desiredTime = 2;
    float timeTransitionSpeed = 1;
    // Extends along the world's up instead of the node's.
    bool alwaysUp = false;
    float minDistance = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);

private:
    void OnCreate() override;
    void BuildMesh(float currentTime);

    // Newest first.
    std::deque<TrailSection> sections;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> trailMaterial;
};

}  // namespace Game
