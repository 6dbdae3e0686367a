// What both sword controllers share: a blade that points at an aim target and rolls to face the way of
// the latest drag, and their poses at rest.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Game {

class SwordRig : public Component, public DragHandler {
public:
    static void Describe(Schema<SwordRig>& schema);

    // Puts the blade and the aim target back where they were at the start.
    virtual void LoadOriSword();

    Ref<Node> sword;
    Ref<Node> target;
    // How far the grip moves towards the aim.
    float swordOffset = 0.08f;
    // The drag's sensitivity.
    float speed = 1;
    // The local angles that the blade is turning to. Its z is the direction of the latest drag:
    // 0 downwards, 90 to the right, -90 to the left and -180 upwards.
    Vec3 swordEndAngle{};

protected:
    void OnStart() override;
    void OnDestroy() override;

    static void StartPlayIfPaused();
    void RollAlong(const Vec2& movement, float duration);
    // Turns the blade's roll and moves its grip back to how they were at the start. Its facing is left to
    // the aim target.
    void EaseToRest(float duration);
    // Points the blade at the aim target, moved by `shift` in the target's parent space, and keeps its roll.
    void FaceTarget(const Vec3& shift = {});

    Vec3 targetOriPos{};

private:
    void OnLoadLevel() { LoadOriSword(); }

    Vec3 swordOriPos{};
    Quat swordOriRotate = kNoRotation;
    float swordOriRoll = 0;
};

}  // namespace Game
