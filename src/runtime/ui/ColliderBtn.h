// Makes an object of the 3D world clickable through a collider on its node, unless the interface is in the
// way.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/scene/Node.h"

namespace Zamtor::Runtime {

class ColliderBtn : public Engine::Component {
public:
    // Graphics on its own node do not count.
    bool IsPointerOverUIObject() const;

    static void Describe(Engine::Schema<ColliderBtn>& schema);

    Engine::Callbacks<> onClick;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    bool IsUnderPointer() const;

    bool wasPressed = false;
};

}  // namespace Zamtor::Runtime
