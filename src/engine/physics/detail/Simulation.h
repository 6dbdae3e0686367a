// The world's physics system. Solid colliders go to Bullet; triggers never do. It reads the components'
// settings afresh in every frame, and calls listeners only when a step is over, so no game code runs inside
// Bullet.
#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/detail/Link.h"
#include "engine/physics/detail/Triggers.h"
#include "engine/scene/World.h"

#include <unordered_map>

namespace Engine::Physics::Detail {

class BulletWorld;

class Simulation final : public System {
public:
    explicit Simulation(World& world);
    ~Simulation() override;
    static Simulation& Current() { return World::Current().Get<Simulation>(); }

    void Run(Phase phase) override;

    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    void Add(RigidBody& rigidBody);
    void Remove(RigidBody& rigidBody);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    // Both catch up with the scene first. The colliders come in the order in which they were enabled.
    std::span<ColliderState* const> FreshColliders();
    // None unless it is dynamic and in the simulation.
    const Body* FreshDynamicBody(const RigidBody& rigidBody);
    // What the collider is inside of counts as entered again at the next look.
    void ForgetTouches(ColliderState& collider);

private:
    struct JointState {
        Joint* joint;
        std::unique_ptr<Link> link;
    };
    struct Impact {
        Ref<Collider> first;
        // As the first side hears of it.
        Collision collision;
    };
    using SerialPair = std::pair<uint64_t, uint64_t>;

    Body& AddBody(Node& node, RigidBody* settings);
    void RemoveBody(const Body* body);
    Body* BodyOn(const Node& node) const;
    Body* BodyAbove(const Node& node) const;
    // The two bodies that a joint should hold together; both none while it has nothing to do.
    std::pair<Body*, Body*> BodiesOf(const Joint& joint) const;

    void RefreshColliders();
    void RefreshBodies();
    void RefreshLinks();

    void Step();
    void KeepFromTunnelling(Body& body) const;
    std::vector<Impact> FindImpacts();
    // Moves the dynamic bodies' nodes, and lets the triggers see where everything is.
    void ShowAndLook();

    const Clock& clock;
    std::unique_ptr<BulletWorld> bullet;
    std::vector<ColliderState*> colliders;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<JointState> joints;
    // For look-ups only: its order would not repeat.
    std::unordered_map<const Node*, Body*> bodyByNode;
    bool bodiesAdded = false;
    Triggers triggers;
    // Sorted.
    std::vector<SerialPair> touching;
    uint64_t lastSerial = 0;
    bool steppedThisFrame = false;
};

}  // namespace Engine::Physics::Detail
