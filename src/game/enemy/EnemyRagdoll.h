// Switches the bodies on an enemy's bones between following the animation and falling freely.
#pragma once

#include "game/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class EnemyRagdoll : public Component {
public:
    void DisableRagdoll() { SetKinematic(true); }
    void EnableRagdoll() { SetKinematic(false); }
    // None without bodies.
    RigidBody* FindClosestRig(const Vec3& point) const;

    static void Describe(Schema<EnemyRagdoll>& schema);

private:
    void OnStart() override;
    void SetKinematic(bool value);

    std::vector<Ref<RigidBody>> ragdollRig;
};

}  // namespace Game
