// The player's slasher. It turns the blade's contacts into hits, cuts what they kill along the blade's
// plane, and throws the pieces apart.
#pragma once

#include "game/blade/Slasher.h"
#include "game/flow/EventCenter.h"

#include <optional>

namespace Game {

class SwordController;

class DynamicSlasher : public Slasher {
public:
    static void Describe(Schema<DynamicSlasher>& schema);

    // The direction of the latest drag.
    ActionCode GetActionCode() const;
    void OnHit(MeshTarget& target, const Vec3& point);
    // Cuts a target without a blow, as shots do.
    void Slash(const Vec3& normal, MeshTarget& target, const Vec3& point);

    // Its right axis is the normal of the cut.
    Ref<Node> sword;
    Ref<SwordController> swordController;
    // On every piece, and at every cut.
    std::shared_ptr<Prefab> smokeFx;
    std::shared_ptr<Prefab> laserFlash;

private:
    void OnEnable() override;
    void OnDisable() override;

    void TriggerSlash(EventName, const Payload& data);
    // Where the blade's edge passes what it touched: the point that cut effects and the cut's plane go
    // through.
    Vec3 PointOfBladeAt(const Collider& collider, const MeshTarget* target) const;
    void OnCut(MeshTarget& target, const Vec3& point, const Vec3& normal);
    void CutAgainIfRefused(bool success, const Kerfline::Info& info);
    void PlayCutFX(const MeshTarget* target, const Vec3& position) const;
    void OnCreated(const Kerfline::Info& info, const Kerfline::MeshCreationData& cData);
    Vec3 PieceImpulse(const MeshTarget& piece, const Vec3& position) const override;
    void OnLateUpdate() override;

    // How the runner's eyes move, which the pieces are thrown out of the way of.
    Vec3 cameraVelocity{0};
    std::optional<Vec3> lastCamera;
};

}  // namespace Game
