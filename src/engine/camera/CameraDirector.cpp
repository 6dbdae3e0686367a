/*
 * Keeps a list of shots, oldest first, and writes their blended view to the node and to the
 * `Camera` on it. `CameraSystem` calls `Direct`, which ages the shots, adds one for each change of
 * live camera, drops those that are fully covered and has `Show` combine the rest.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraSystem.h"
#include "engine/content/Schema.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraBlend::Describe(Schema<CameraBlend>& schema) {
    schema.Field("from", &CameraBlend::from)
        .Field("to", &CameraBlend::to)
        .Required("seconds", &CameraBlend::seconds)
        .Field("ease", &CameraBlend::ease);
}

void CameraDirector::Describe(Schema<CameraDirector>& schema) {
    schema.Field("blends", &CameraDirector::blends);
}

void CameraDirector::OnEnable() {
    World::Current().Get<CameraSystem>().Add(*this);
}

void CameraDirector::OnDisable() {
    World::Current().Get<CameraSystem>().Remove(*this);
    // With no shots left, the first camera after enabling again is cut to, not blended to.
    shots.clear();
}

void CameraDirector::Direct(std::span<const Ref<VirtualCamera>> activations, float seconds) {
    // Before the new shots begin, so that the long frame of a level load takes nothing from them.
    for (Shot& shot : shots) shot.elapsed += seconds;
    // The first view is not blended to, however many cameras the scene starts with.
    if (shots.empty() && !activations.empty()) activations = activations.last(1);
    for (VirtualCamera* camera : activations) {
        // The reference is null if the camera was destroyed since. The live camera usually comes
        // round again each frame and must not start a new shot.
        if (camera && camera != LiveCamera()) SwitchTo(*camera);
    }
    if (shots.empty()) return;

    // Finds the newest shot that has finished blending in, which hides all before it. With A done,
    // B at 0.5 of 1 second and C at 0.2 of 1, all three stay; when B reaches 1, A goes. A cut has
    // 0 seconds and covers at once.
    auto covering = shots.end() - 1;
    while (covering != shots.begin() && covering->elapsed < covering->seconds) --covering;
    shots.erase(shots.begin(), covering);
    Show();
}

void CameraDirector::SwitchTo(VirtualCamera& camera) {
    // Chosen before the push, because `BlendTo` takes the last shot as the camera being left.
    const CameraBlend blend = BlendTo(camera);
    shots.push_back({&camera, camera.View(), blend.seconds, blend.ease});
}

CameraBlend CameraDirector::BlendTo(const VirtualCamera& camera) const {
    CameraBlend best;
    int bestRank = -1;
    for (const CameraBlend& blend : blends) {
        if (blend.from && blend.from->Get() != LiveCamera()) continue;
        if (blend.to && blend.to->Get() != &camera) continue;
        const int rank = (blend.to ? 2 : 0) + (blend.from ? 1 : 0);
        // Ranks are 3 for both cameras, 2 for `to`, 1 for `from` and 0 for neither. Among equals
        // the first in the list wins.
        if (rank <= bestRank) continue;
        best = blend;
        bestRank = rank;
    }
    return best;
}

void CameraDirector::Show() {
    for (Shot& shot : shots) {
        if (shot.camera) shot.view = shot.camera->View();
    }
    CameraView view = shots.front().view;
    for (const Shot& shot : std::span(shots).subspan(1)) {
        // `Direct` leaves only unfinished shots after the first, so `seconds` is above 0 here.
        const float t = Eased(shot.ease, shot.elapsed / shot.seconds);
        view = {LerpUnclamped(view.position, shot.view.position, t),
                Slerp(view.rotation, shot.view.rotation, t),
                Lerp(view.fieldOfView, shot.view.fieldOfView, t)};
    }
    GetNode().SetPosition(view.position);
    GetNode().SetRotation(view.rotation);
    if (Camera* camera = GetNode().Get<Camera>()) camera->fieldOfView = view.fieldOfView;
}

}  // namespace Engine
