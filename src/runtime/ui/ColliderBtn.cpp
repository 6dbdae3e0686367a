/*
 * Turns pointer presses and releases into clicks, frame by frame. A click needs both the press and
 * the release to hit a collider on this node, with no graphic of another node under the pointer at
 * the release.
 */
#include "runtime/ui/ColliderBtn.h"

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

#include <algorithm>

namespace Zamtor::Runtime {

using namespace Engine;

void ColliderBtn::Describe(Schema<ColliderBtn>& schema) {
    schema.Field("onClick", &ColliderBtn::onClick);
}

void ColliderBtn::OnEnable() {
    // A press from before the node was disabled must not pair up with a release after it is
    // enabled again.
    wasPressed = false;
}

void ColliderBtn::OnUpdate() {
    const Input& input = Input::Current();
    if (input.WasPointerPressed()) wasPressed = IsUnderPointer();
    if (input.WasPointerReleased() && wasPressed && IsUnderPointer() && !IsPointerOverUIObject())
        onClick.Invoke();
}

// False without a main camera, or when the ray reports a collider on another node.
bool ColliderBtn::IsUnderPointer() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(Input::Current().PointerPosition()), camera->farClip);
    return hit && &hit->collider->GetNode() == &GetNode();
}

bool ColliderBtn::IsPointerOverUIObject() const {
    return std::ranges::any_of(Interface::Current().Raycast(Input::Current().PointerPosition()),
                               [this](const Graphic* hit) { return &hit->GetNode() != &GetNode(); });
}

}  // namespace Zamtor::Runtime
