// A world whose `ContactProbe` components write down the contacts that they hear of.
#pragma once

#include "engine/content/Registry.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {

// Keeps names of what entered rather than references, so the list can still be read after the
// other node is destroyed.
class ContactProbe : public Engine::Component,
                     public Engine::TriggerListener,
                     public Engine::CollisionListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override {
        entered.push_back(other.GetNode().name);
        // Runs after the name is noted, so a reaction that throws or destroys the other node still
        // leaves its entry in the list.
        if (react) react(other);
    }
    void OnCollisionEnter(const Engine::Collision& collision) override { collisions.push_back(collision); }

    std::vector<std::string> entered;
    std::vector<Engine::Collision> collisions;
    std::function<void(Engine::Collider&)> react;
};

class PhysicsFixture : public TestWorld {
protected:
    // The type has to be known before a test builds its first node, since Make names it in the
    // text.
    PhysicsFixture() { world.GetRegistry().Add<ContactProbe>(); }

    // The components are pasted inside braces, so they must be given as a comma-separated list
    // without braces of their own.
    Engine::Node& Make(const std::string& name, const Engine::Vec3& position, const std::string& components,
                       Engine::Node* parent = nullptr) {
        Engine::Node& node =
            Build("{name: " + name + ", components: {ContactProbe: {}, " + components + "}}", parent);
        // Set after the build, and relative to the parent if there is one.
        node.SetLocalPosition(position);
        return node;
    }
    // Each of these frames holds exactly one physics step.
    void PhysicsSteps(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(Engine::Clock::kPhysicsStep);
    }
    static ContactProbe& ProbeOn(const Engine::Node& node) { return node.Require<ContactProbe>(); }
};

}  // namespace Testing
