// A projectile: an enemy's shot or the player's shuriken. One aimed at the player slows both itself and
// the run when it comes close, which gives time to slash it.
#pragma once

#include "engine/core/Curve.h"
#include "engine/physics/Contacts.h"
#include "game/Prelude.h"
#include "game/Tags.h"

namespace Game {

class SplinePathMove;

class Bullet : public Component, public TriggerListener {
public:
    static void Describe(Schema<Bullet>& schema);

    // A copy of the template at a point of the current map, waiting for `SetMove`.
    static Bullet& Spawn(const Prefab& original, const Vec3& position);
    // What keeps a template from being spawned; empty when nothing does.
    static std::string FindTemplateProblem(const Prefab& original);

    // Starts the flight. Every kind flies at its own `oriSpeed`, whatever speed is suggested.
    virtual void SetMove(const Vec3& direction, float suggestedSpeed);
    // Slows no more, and gives the player its speed back.
    void StopSlow();

    float oriSpeed = 0;
    // The share of speed that slowing takes, and how far beyond the default range it begins.
    float slowRatio = 0.7f;
    float rangeSlow = 0.1f;
    // The colliders that it hits, hits as a headshot, and breaks on.
    Tags targetTag, targetHeadTag, breakTag;
    float damage = 0;
    float headshotDamage = 0;
    // The profile of a lob.
    Curve curve;
    // Called with the node that was hit.
    std::function<void(Node&)> OnTrigger;

    Vec3 movementDirection{};
    float speed = 0;

protected:
    void OnCreate() override;

    virtual void Moving();
    virtual void GetHurt(Collider& other, bool isHeadshot);

    bool IsFlying() const { return speed != 0 && !IsZero(movementDirection); }

private:
    void OnUpdate() override;
    void OnDestroy() override { StopSlow(); }
    void OnTriggerEnter(Collider& other) override;

    void Turn();
    void SlowWhenNear();
    void OnHitTarget(Collider& other, bool isHeadshot);
    void Break();

    bool canSlow = false;
    Ref<SplinePathMove> mainMove;
};

}  // namespace Game
