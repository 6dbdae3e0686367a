/*
 * Runs the physics of a world: it keeps Bullet bodies in line with the colliders, rigid bodies and
 * joints that are registered, steps them, and reports what touched. A step first refreshes
 * colliders, then bodies, then links, each relying on the one before. After Bullet has moved the
 * bodies, fast ones are pulled back from obstacles, new contacts are gathered, nodes are moved and
 * triggers look around. Listeners are called last, when none of the lists is being walked any more
 * except local results. A frame without a step still shows the bodies and looks for triggers.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/BulletWorld.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Physics::Detail {
namespace {

// Bullet keeps contact points for a while before and after two things really touch.
constexpr float kContactGap = 0.002f;

int Depth(const Node& node) {
    return node.Parent() ? 1 + Depth(*node.Parent()) : 0;
}

bool TakesPart(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled();
}

// The nodes that hear of a collider's contacts. They are chosen before any listener can rearrange them.
class Audience {
public:
    explicit Audience(const Collider& collider) : colliderNode(&collider.GetNode()) {
        const RigidBody* body = collider.AttachedBody();
        // Left empty when the body sits on the collider's own node, which would otherwise hear of
        // the same event twice.
        if (body && &body->GetNode() != &collider.GetNode()) bodyNode = &body->GetNode();
    }

    template <class Listener, class Event>
    void Tell(void (Listener::*hear)(Event&), Event& event) const {
        const auto call = [&](Listener& listener) { (listener.*hear)(event); };
        if (colliderNode) colliderNode->Notify<Listener>(call);
        // Tested only now, after the collider's node has been told, because those listeners may
        // have changed what is left.
        if (bodyNode) bodyNode->Notify<Listener>(call);
    }

private:
    Ref<Node> colliderNode;
    Ref<Node> bodyNode;
};

void ReportEntry(Collider& first, Collider& second) {
    const Audience ofFirst(first), ofSecond(second);
    ofFirst.Tell(&TriggerListener::OnTriggerEnter, second);
    // The first side may have destroyed its own collider.
    if (first.IsAlive()) ofSecond.Tell(&TriggerListener::OnTriggerEnter, first);
}

void ReportCollision(Collider& first, const Collision& collision) {
    const Audience ofFirst(first), ofSecond(*collision.collider);
    // The same contact from the other side. If the first body falls at (0, -5, 0) onto one at
    // rest, it is told a relative velocity of (0, 5, 0) and the other (0, -5, 0).
    const Collision mirrored{&first, collision.point, -collision.normal, -collision.relativeVelocity};
    ofFirst.Tell(&CollisionListener::OnCollisionEnter, collision);
    if (first.IsAlive()) ofSecond.Tell(&CollisionListener::OnCollisionEnter, mirrored);
}

// Bullet's distances are negative where shapes overlap, so the smallest is the deepest. Null for a
// manifold without points.
const btManifoldPoint* DeepestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    return deepest;
}

}  // namespace

Simulation::Simulation(World& world) : clock(world.GetClock()), bullet(std::make_unique<BulletWorld>()) {}

Simulation::~Simulation() = default;

void Simulation::Run(Phase phase) {
    if (phase == Phase::Physics) {
        Step();
        steppedThisFrame = true;
    } else if (phase == Phase::AfterPhysics && !std::exchange(steppedThisFrame, false)) {
        ShowAndLook();
    }
}

void Simulation::Add(ColliderState& collider) {
    collider.changed = collider.mayHaveNewBody = true;
    collider.sweepStart.reset();
    colliders.push_back(&collider);
}

void Simulation::Remove(ColliderState& collider) {
    std::erase(colliders, &collider);
    triggers.Forget(collider);
    // A scenery body belongs to this one collider and goes with it. The body of a rigid body is
    // merely let go.
    RemoveBody(std::exchange(collider.scenery, nullptr));
    collider.body = nullptr;
}

void Simulation::ForgetTouches(ColliderState& collider) {
    triggers.Forget(collider);
    collider.changed = true;
}

void Simulation::Add(RigidBody& rigidBody) {
    Node& node = rigidBody.GetNode();
    if (BodyOn(node)) throw std::logic_error("a node can have only one rigid body");
    bodyByNode[&node] = &AddBody(node, &rigidBody);
    // A new body may come between a collider and the body it has used so far, so every collider
    // must search again.
    bodiesAdded = true;
}

void Simulation::Remove(RigidBody& rigidBody) {
    const Body* body = BodyOn(rigidBody.GetNode());
    // The node's body may belong to another component, as when Add threw for this one; then it
    // must stay.
    if (!body || body->settings != &rigidBody) return;
    bodyByNode.erase(&body->node);
    // Colliders and links hold plain pointers and references to the body, so all must let go
    // before it is destroyed. The colliders then search for another body further up.
    for (ColliderState* collider : colliders) {
        if (collider->body != body) continue;
        collider->body = nullptr;
        collider->changed = collider->mayHaveNewBody = true;
    }
    for (JointState& state : joints) {
        if (state.link && (&state.link->own == body || &state.link->connected == body)) state.link.reset();
    }
    RemoveBody(body);
}

void Simulation::Add(Joint& joint) {
    joints.push_back({&joint, nullptr});
}

void Simulation::Remove(Joint& joint) {
    std::erase_if(joints, [&](const JointState& state) { return state.joint == &joint; });
}

// The span views the list itself, so it must not be kept across adding or removing a collider.
std::span<ColliderState* const> Simulation::FreshColliders() {
    RefreshColliders();
    return colliders;
}

const Body* Simulation::FreshDynamicBody(const RigidBody& rigidBody) {
    RefreshBodies();
    const Body* body = BodyOn(rigidBody.GetNode());
    return body && body->settings == &rigidBody && body->IsDynamic() ? body : nullptr;
}

Body& Simulation::AddBody(Node& node, RigidBody* settings) {
    // Bodies are held by pointer, so the reference survives growth of the list. FindImpacts
    // remembers pairs by serial, so a new body at a reused address is not taken for an old one.
    return *bodies.emplace_back(std::make_unique<Body>(*bullet, node, settings, ++lastSerial));
}

void Simulation::RemoveBody(const Body* body) {
    if (body) std::erase_if(bodies, [body](const auto& candidate) { return candidate.get() == body; });
}

Body* Simulation::BodyOn(const Node& node) const {
    const auto found = bodyByNode.find(&node);
    return found == bodyByNode.end() ? nullptr : found->second;
}

// The nearest body wins, starting with the node itself.
Body* Simulation::BodyAbove(const Node& node) const {
    for (const Node* candidate = &node; candidate; candidate = candidate->Parent()) {
        if (Body* body = BodyOn(*candidate)) return body;
    }
    return nullptr;
}

// Gives both bodies or neither, so callers need to test only the first. A joint is idle if an end
// is missing, both ends are the same body, or neither wants to be dynamic.
std::pair<Body*, Body*> Simulation::BodiesOf(const Joint& joint) const {
    Body* own = BodyOn(joint.GetNode());
    Body* connected = joint.connectedBody ? BodyOn(joint.connectedBody->GetNode()) : nullptr;
    if (!own || !connected || own == connected) return {};
    if (!own->WantsToBeDynamic() && !connected->WantsToBeDynamic()) return {};
    return {own, connected};
}

void Simulation::RefreshColliders() {
    for (ColliderState* collider : colliders) {
        collider->Refresh();
        // The exchange stands first so that the flag is cleared even when bodiesAdded forces the
        // search anyway.
        if (!std::exchange(collider->mayHaveNewBody, false) && !bodiesAdded) continue;
        Body* body = BodyAbove(collider->collider.GetNode());
        if (std::exchange(collider->body, body) == body) continue;
        collider->changed = true;
        // A mesh's shape depends on the kind of its body.
        collider->Refresh();
    }
    // Lowered only after the loop, so that every collider has searched.
    bodiesAdded = false;
}

void Simulation::RefreshBodies() {
    RefreshColliders();
    for (ColliderState* collider : colliders) {
        // Solid colliders below a rigid body become part of it, and the others get a fixed body of
        // their own. That one is dropped as soon as the collider joins a rigid body, turns into a
        // trigger or loses its shape.
        const bool solid = collider->shape && !collider->isTrigger;
        if (!solid || collider->body) {
            RemoveBody(std::exchange(collider->scenery, nullptr));
        } else if (!collider->scenery) {
            collider->scenery = &AddBody(collider->collider.GetNode(), nullptr);
        }
        if (solid) (collider->body ? collider->body : collider->scenery)->Include(*collider);
    }
    for (const JointState& state : joints) {
        const auto [own, connected] = BodiesOf(*state.joint);
        if (!own) continue;
        own->IncludeJoint();
        connected->IncludeJoint();
    }
    // Comes last, once each body has been told of all its colliders and joints.
    for (const auto& body : bodies) body->Refresh();
}

void Simulation::RefreshLinks() {
    for (auto& [joint, link] : joints) {
        const auto [own, connected] = BodiesOf(*joint);
        const bool holds = own && own->IsSimulated() && connected->IsSimulated();
        // A link made anew takes the poses of that moment for its rest pose, so it is dropped only
        // when an end is no longer simulated or the connected body is another.
        if (link && (!holds || &link->connected != connected)) link.reset();
        if (!holds) continue;
        if (!link) link = std::make_unique<Link>(*bullet, *joint, *own, *connected);
        link->BeforeStep();
    }
}

void Simulation::Step() {
    RefreshBodies();
    for (const auto& body : bodies) body->BeforeStep();
    RefreshLinks();

    std::vector<Impact> impacts;
    if (std::ranges::any_of(bodies, &Body::IsDynamic)) {
        // With 0 substeps Bullet advances by exactly the given time in one go, without
        // interpolating.
        bullet->stepSimulation(Clock::kPhysicsStep, 0);
        for (const auto& body : bodies) {
            body->AfterStep();
            KeepFromTunnelling(*body);
        }
        impacts = FindImpacts();
    } else {
        // Nothing was stepped, so contacts found later count as new.
        touching.clear();
    }
    ShowAndLook();

    for (const auto& [first, second] : triggers.TakeEntries()) {
        // Tested right before each report, because an earlier listener may have disabled or
        // destroyed either side.
        if (TakesPart(first) && TakesPart(second)) ReportEntry(*first, *second);
    }
    for (const auto& [first, collision] : impacts) {
        if (TakesPart(first) && TakesPart(collision.collider)) ReportCollision(*first, collision);
    }
}

// Bullet's own continuous detection passes over compound shapes, which all our bodies have.
void Simulation::KeepFromTunnelling(Body& body) const {
    const std::optional<Vec3> travel = body.RiskyTravel();
    if (!travel) return;
    // Retraces the straight way of the body's centre during this step, from where it was to where
    // it is.
    const Ray path{body.WorldCenter() - *travel, Normalized(*travel)};
    Bounds around;
    around.Add(path.origin);
    around.Add(body.WorldCenter());
    std::optional<SurfacePoint> nearest;
    for (const ColliderState* obstacle : colliders) {
        if (obstacle->isTrigger || !obstacle->shape || !Intersect(around, obstacle->bounds)) continue;
        if (obstacle->body && obstacle->body->IsDynamic()) continue;
        // Each hit shortens the next ray. If the way is 5 long and something is hit at 3, later
        // obstacles are searched only up to 3, so the last hit kept is the nearest.
        const float reach = nearest ? nearest->distance : glm::length(*travel);
        if (const auto hit = CastRay(obstacle->Placed(), obstacle->bounds, path, reach)) nearest = hit;
    }
    if (nearest) body.StopAt(*nearest);
}

std::vector<Simulation::Impact> Simulation::FindImpacts() {
    std::vector<Impact> impacts;
    std::vector<SerialPair> touchingNow;
    btDispatcher& dispatcher = *bullet->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* contact = DeepestPoint(manifold);
        if (!contact) continue;
        // Relies on every Bullet body in this world carrying its Body as user pointer.
        const Body& first = *static_cast<const Body*>(manifold.getBody0()->getUserPointer());
        const Body& second = *static_cast<const Body*>(manifold.getBody1()->getUserPointer());
        const SerialPair pair = std::minmax(first.serial, second.serial);
        // A pair that already touched stays so while Bullet keeps any contact point for it. A new
        // pair must be closer than the gap or have been pushed: at 0.01 without an impulse it is
        // skipped, not remembered, and tested again next step.
        if (!std::ranges::binary_search(touching, pair)) {
            const bool pushed = contact->getDistance() < kContactGap || contact->getAppliedImpulse() > 0;
            // Two bodies can share several manifolds, of which only the first that qualifies is
            // reported.
            if (!pushed || std::ranges::find(touchingNow, pair) != touchingNow.end()) continue;
            const Vec3 point = FromBullet(contact->getPositionWorldOnB());
            impacts.push_back({first.ColliderNearest(point),
                               {second.ColliderNearest(point), point, FromBullet(contact->m_normalWorldOnB),
                                second.VelocityBeforeStep() - first.VelocityBeforeStep()}});
        }
        touchingNow.push_back(pair);
    }
    // The binary search in the next step needs this order.
    std::ranges::sort(touchingNow);
    touching = std::move(touchingNow);
    return impacts;
}

void Simulation::ShowAndLook() {
    std::vector<std::pair<int, Body*>> byDepth;
    for (const auto& body : bodies) {
        if (!body->MovesItsNode()) continue;
        // This loop ends before any Show, so FollowNode meets nodes that this call has not moved
        // yet.
        body->FollowNode();
        byDepth.emplace_back(Depth(body->node), body.get());
    }
    // Parents first, because moving a node moves those below it.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Body*>::first);
    for (const auto& [depth, body] : byDepth) body->Show(clock.PhysicsStepFraction());
    // Last, so that the colliders are refreshed from the nodes' new places.
    triggers.Look(FreshColliders());
}

}  // namespace Engine::Physics::Detail
