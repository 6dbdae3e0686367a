/*
 * Works out what the sun's shadow map covers, then sorts the renderers' materials into shadow
 * casters, opaque and transparent calls. A renderer is kept if the camera sees it, or if its
 * shadow may fall into view. Opaque calls go nearest first and transparent ones farthest first,
 * within their material's queue.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"

namespace Engine {
namespace {

// The shadowed square reaches this share of the shadow distance behind the camera.
constexpr float kShadowShareBehind = 0.12f;
// How deep the sun's view is, in multiples of its width.
constexpr float kSunViewDepth = 3;
// How far below its caster a shadow is still looked for, when deciding whether it can be seen.
constexpr float kShadowDrop = 2;

struct SortedCall {
    DrawCall call;
    // Lower draws earlier within a queue.
    float order;
};

// The queue decides first, then the order; calls equal in both stay in the order of the renderers.
std::vector<DrawCall> InOrder(std::vector<SortedCall>& calls) {
    std::ranges::stable_sort(calls, {}, [](const SortedCall& sorted) {
        return std::pair(sorted.call.material->queue, sorted.order);
    });
    std::vector<DrawCall> ordered;
    for (const SortedCall& sorted : calls) ordered.push_back(sorted.call);
    return ordered;
}

// Needs a sun above the horizon, which SunView::For ensures. For a box 1 high and toSun (0.6, 0.8,
// 0), the cast is (-2.25, -3, 0): the box's height and the drop together, along the light.
Bounds WithShadow(Bounds box, const Vec3& toSun) {
    const Vec3 cast = -toSun * ((box.Size().y + kShadowDrop) / toSun.y);
    box.Add({box.min + cast, box.max + cast});
    return box;
}

}  // namespace

std::optional<SunView> SunView::For(const Camera& camera, const Environment& environment) {
    const Vec3 toSun = Normalized(environment.toSun);
    if (environment.shadowStrength <= 0 || environment.shadowDistance <= 0 || toSun.y <= 0)
        return std::nullopt;

    // For a shadow distance of 100, half is 56 and the middle lies 44 ahead, so the view reaches
    // from 12 behind the camera to 100 in front.
    const float half = environment.shadowDistance * (1 + kShadowShareBehind) / 2;
    const float texelSize = 2 * half / kMapSize;
    const Node& eye = camera.GetNode();
    const Vec3 middle = eye.Position() + eye.Forward() * (environment.shadowDistance - half);

    // The view moves by whole texels, or the edges of shadows would crawl.
    const Quat fromWorld = Inverse(LookRotation(-toSun));
    // With texels of 0.05, 1.23 becomes 1.25. The rounding is done in the sun's own axes, where
    // the texels lie.
    const Vec3 snapped = glm::round(fromWorld * middle / texelSize) * texelSize;
    const float depth = half * kSunViewDepth;
    return SunView{
        glm::orthoLH_NO(-half, half, -half, half, -depth, depth) * Compose(-snapped, fromWorld, Vec3(1)),
        toSun, texelSize};
}

DrawList DrawList::Collect(std::span<Renderer* const> renderers, const Camera& camera,
                           const std::optional<SunView>& sun, float hiddenDistance) {
    const Node& eye = camera.GetNode();
    const Frustum view(camera.ViewProjection());
    // The identity only fills the place; this frustum is not asked without a sun.
    const Frustum sunView(sun ? sun->worldToClip : Mat4(1));

    DrawList list;
    std::vector<SortedCall> opaque;
    std::vector<SortedCall> transparent;
    for (Renderer* renderer : renderers) {
        const Bounds box = renderer->WorldBounds();
        // A centre that is not finite would give distances that cannot be sorted.
        if (box.IsEmpty() || !IsFinite(box.Center())) continue;
        const bool seen = view.Touches(box);
        const bool inSunView = sun && sunView.Touches(box);
        // A caster out of view still counts when its box, stretched along the light, touches the
        // view.
        const bool casts = inSunView && renderer->castShadows && view.Touches(WithShadow(box, sun->toSun));
        if (!seen && !casts) continue;

        const Geometry geometry = renderer->Prepare(eye);
        if (!geometry.mesh || geometry.mesh->submeshes.empty()) continue;
        const std::size_t lastSubmesh = geometry.mesh->submeshes.size() - 1;
        // Fog is judged by the nearest point of the box, so a large object does not vanish while
        // part of it is close. Sorting uses the centre.
        const float nearest = glm::distance(eye.Position(), glm::clamp(eye.Position(), box.min, box.max));
        const float distance = glm::distance(eye.Position(), box.Center());

        for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
            const Material* material = renderer->materials[i].get();
            if (!material) continue;
            // Materials beyond the last submesh draw that submesh again: three materials on one
            // submesh give three calls, but only the first can cast a shadow.
            const DrawCall call{geometry, std::min(i, lastSubmesh), material,
                                inSunView && renderer->receiveShadows && material->IsOpaque()};
            if (casts && material->IsOpaque() && i <= lastSubmesh) list.shadowCasters.push_back(call);
            // The caster is already listed by now, so what is unseen or lost in fog can still
            // throw its shadow.
            if (!seen || (material->fog && nearest > hiddenDistance)) continue;
            if (material->IsOpaque()) {
                opaque.push_back({call, distance});
            } else {
                // Negated, so that 30 away sorts before 10 away and nearer surfaces blend over
                // farther ones.
                transparent.push_back({call, -distance});
            }
        }
    }
    list.opaque = InOrder(opaque);
    list.transparent = InOrder(transparent);
    return list;
}

}  // namespace Engine
