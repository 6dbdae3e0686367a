/*
 * Creates the hook for a swing under the landing point and places it from the two ends of the
 * swing.
 */
#include "game/level/SwingCheckPoint.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "game/level/HookObject.h"

namespace Game {

void SwingCheckPoint::Describe(Schema<SwingCheckPoint>& schema) {
    schema.Base<CheckPoint>()
        .Required("hookObjectPrefab", &SwingCheckPoint::hookObjectPrefab)
        .Required("connectPoint", &SwingCheckPoint::connectPoint)
        .Field("hookHeight", &SwingCheckPoint::hookHeight)
        .Check(&SwingCheckPoint::FindProblem);
}

std::string SwingCheckPoint::FindProblem() const {
    return hookObjectPrefab->Root().Get<HookObject>() ? "" : "expected a hook template with a HookObject";
}

// Replaces the base version, which looks up `path`, so `path` stays unset here.
void SwingCheckPoint::OnCreate() {
    Node& hook = Instantiate(hookObjectPrefab, &GetNode());
    hookObject = &hook.Require<HookObject>();

    const Vec3 aboveConnectPoint = connectPoint->Position() + kUp * hookHeight;
    const Vec3 halfway = (GetNode().Position() + aboveConnectPoint) * 0.5f;
    // Landing at (0, 0, 20) from a connect point at (0, 2, 0) with a height of 6 puts the hook at
    // (0, 8, 10): only x and z are halved.
    hook.SetPosition({halfway.x, aboveConnectPoint.y, halfway.z});
    hookObject->SetEnabled(false);
    hook.LookAt(aboveConnectPoint);
}

}  // namespace Game
