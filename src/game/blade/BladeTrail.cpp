/*
 * Samples the node's position and up direction and turns the samples into a strip of triangles
 * coloured by age. Iterate adds a sample at the front of the queue; UpdateTrail then drops expired
 * ones from the back and rebuilds the mesh that OnCreate gave the renderer. Both need times from
 * the same clock, since a sample's age is the difference. The remaining methods set how long
 * samples live, or clear or tint the ribbon.
 */
#include "game/blade/BladeTrail.h"

#include "engine/content/Schema.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

namespace {

constexpr float kShortestTime = 0.01f;
// A fade of no length would have an infinite speed.
constexpr float kShortestFade = 1e-6f;

}  // namespace

void BladeTrail::Describe(Schema<BladeTrail>& schema) {
    schema.Field("height", &BladeTrail::height)
        .Field("time", &BladeTrail::time)
        .Field("desiredTime", &BladeTrail::desiredTime)
        .Field("timeTransitionSpeed", &BladeTrail::timeTransitionSpeed)
        .Field("alwaysUp", &BladeTrail::alwaysUp)
        .Field("minDistance", &BladeTrail::minDistance)
        .Field("startColor", &BladeTrail::startColor)
        .Field("endColor", &BladeTrail::endColor)
        .Handler("ClearTrail", &BladeTrail::ClearTrail)
        .Handler("FadeOut", &BladeTrail::FadeOut)
        .Handler("SetTrailColor", &BladeTrail::SetTrailColor);
}

void BladeTrail::OnCreate() {
    auto& renderer = GetNode().Require<MeshRenderer>();
    renderer.mesh = mesh = std::make_shared<Mesh>();
    trailMaterial = renderer.OwnMaterial();
}

void BladeTrail::Iterate(float itterateTime) {
    const Vec3 position = GetNode().Position();
    if (!sections.empty() && LengthSquared(sections.front().point - position) <= minDistance * minDistance)
        return;
    sections.push_front({position, itterateTime, alwaysUp ? kUp : GetNode().Up()});
}

void BladeTrail::UpdateTrail(float currentTime, float deltaTime) {
    // Cleared before the early return, so a ribbon left with fewer than two samples vanishes.
    mesh->Clear();
    while (!sections.empty() && currentTime > sections.back().time + time) sections.pop_back();
    if (sections.size() < 2) return;
    BuildMesh(currentTime);
    time = MoveTowards(time, desiredTime, timeTransitionSpeed * deltaTime);
}

void BladeTrail::BuildMesh(float currentTime) {
    // Samples are kept in world space but the mesh is drawn relative to the node, so all points
    // are converted afresh on each rebuild.
    const Mat4 toLocal = GetNode().WorldToLocal();
    std::vector<uint32_t>& triangles = mesh->submeshes.emplace_back();
    for (uint32_t i = 0; i < sections.size(); ++i) {
        const TrailSection& section = sections[i];
        // The newest sample counts as age 0 even if the node has rested since, which keeps the
        // head in the start colour. For others, with a life of 2, a sample taken 0.5 ago gets
        // 0.25.
        const float age = i == 0 ? 0 : InverseLerp(0, time, currentTime - section.time);
        for (const float across : {0.0f, 1.0f}) {
            mesh->positions.push_back(
                TransformPoint(toLocal, section.point + section.upDir * height * across));
            mesh->uvs.emplace_back(age, across);
            mesh->colors.push_back(Lerp(startColor, endColor, age));
        }
        // Section i owns vertices 2i and 2i + 1, so sections 0 and 1 are joined by triangles 0, 1,
        // 2 and 2, 1, 3.
        const uint32_t v = 2 * i;
        if (i + 1 < sections.size())
            triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    mesh->MarkChanged();
}

void BladeTrail::StartTrail(float timeToTweenTo, float fadeInTime) {
    desiredTime = timeToTweenTo;
    if (time != desiredTime)
        timeTransitionSpeed = std::abs(desiredTime - time) / std::max(fadeInTime, kShortestFade);
    // Raised only after the speed was worked out from the old life. At zero, samples would expire
    // as soon as the clock moved on.
    if (time <= 0) time = kShortestTime;
}

void BladeTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
    time = trailTime;
    timeTransitionSpeed = tweenSpeed;
    desiredTime = timeToTweenTo;
    if (trailTime <= 0) ClearTrail();
}

void BladeTrail::ClearTrail() {
    desiredTime = time = 0;
    // There is no mesh before OnCreate has run.
    if (mesh) mesh->Clear();
    sections.clear();
}

void BladeTrail::FadeOut(float fadeTime) {
    desiredTime = 0;
    if (time > 0) timeTransitionSpeed = time / std::max(fadeTime, kShortestFade);
}

void BladeTrail::SetTrailColor(const Color& color) {
    trailMaterial->properties.SetColor("_TintColor", color);
}

}  // namespace Game
