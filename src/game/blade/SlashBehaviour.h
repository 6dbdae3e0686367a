// A slasher for slashes that are given as directions instead of dragged. It turns to the direction, opens
// its hitbox for one physics step, and cuts along the plane that its up axis stands on.
#pragma once

#include "game/blade/Slasher.h"

namespace Game {

class SlashBehaviour : public Slasher {
public:
    static void Describe(Schema<SlashBehaviour>& schema);

    // The roll, in degrees, at which its left axis points the way of the slash.
    static float GetZAngle(ActionCode code);

    void Slash(const ActionInfo& action);
    void Slash(float angle);
    // Cuts a target through its origin, without a blow.
    void Slash(float angle, MeshTarget& target);

    // For whatever watches the hitbox to call with each collider that it catches.
    void OnTriggerTarget(const Collider& collider);
    void OnHit(MeshTarget& target, const Vec3& point);

    Ref<Node> hitboxTrigger;
    // The latest slash given as a direction.
    ActionInfo actionInfo;

private:
    void SlashTowards(ActionCode code) { Slash(ActionInfo{code}); }
    void Roll(float angle);
    Routine OpenHitbox();

    void OnCut(MeshTarget& target, const Vec3& worldPosition);
    static void OnPlayCutFX(const MeshTarget* target);
    void OnCreated(const Kerfline::Info& info, const Kerfline::MeshCreationData& cData);
    Vec3 PieceImpulse(const MeshTarget& piece, const Vec3& position) const override;
};

}  // namespace Game
