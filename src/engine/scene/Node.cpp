/*
 * Maintains the scene tree: ownership of children and components, activity passed down from parent
 * to child, and destruction of whole subtrees. Structural changes go through Link and Unlink,
 * which run no steps themselves; their callers then refresh activity, which collects the affected
 * components and synchronizes them. Components and nodes destroyed in the world are handed to
 * Lifecycle, so pointers gathered before a round of steps hold until it ends.
 */
#include "engine/scene/Node.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    return std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
}

// Moves the object out before erasing its slot, so erasing does not delete it. `owned` must be in
// the list, as the search result is used unchecked. The others keep their order.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = FindOwner(owners, owned);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

void Node::Describe(Schema<Node>& schema) {
    schema.Handler("SetActive", &Node::SetActive);
}

Node& Node::Create(std::string name, Node* parent) {
    return Spawn(std::make_unique<Node>(std::move(name)), parent);
}

Node& Node::Spawn(std::unique_ptr<Node> tree, Node* parent) {
    return (parent ? *parent : World::Current().Root()).AddChild(std::move(tree));
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Routines of the whole subtree stop before the first OnDisable runs. Delayed calls are left
    // alone, as they outlast deactivation.
    if (!activeInHierarchy) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    // The flags are settled for the whole tree before any step runs, since a step may change the tree.
    for (Component* component : affected) component->Synchronize();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // The top of a dormant tree has no parent, so nothing in that tree becomes active.
    const bool now = active && !dying && parent && parent->activeInHierarchy;
    // A node's activity depends on its parent's and its own flags, so if it is unchanged here,
    // nothing below needs a visit. Activating a parent thus stops at a child that is itself
    // switched off.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    World::Current().GetLifecycle().DestroyAtEndOfFrame(*this);
}

// Marks all nodes of the tree as dying, then disables all their components, and only then runs the
// destroy steps, so no OnDestroy meets a component still enabled by this tree. With three nodes
// and no additions, the first round marks three and the second finds none and ends the loop. A
// dormant tree skips the rounds.
void Node::DestroyNow() {
    if (dying || !parent) return;
    // A destroy step may move further nodes into the dying tree; they go with it in another round.
    for (bool more = inWorld; more;) {
        more = false;
        std::vector<Component*> doomed;
        ForEachInTree([&](Node& node) {
            if (node.dying) return;
            more = node.dying = true;
            node.activeInHierarchy = false;
            for (const auto& component : node.components) doomed.push_back(component.get());
        });
        for (Component* component : doomed) component->Synchronize();
        for (Component* component : doomed) component->RunDestroyStep();
    }
    // Expiry waits for the last destroy step, so handles hold during all of them. A component
    // added to a dying node meanwhile had no destroy step, so its delayed calls are cancelled
    // here.
    ForEachInTree([](Node& node) {
        node.Expire();
        for (const auto& component : node.components) {
            component->CancelDelayedCalls();
            component->Expire();
        }
    });
    std::unique_ptr<Node> self = Unlink();
    if (inWorld) World::Current().GetLifecycle().Bury(std::move(self));
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    Node& target = newParent ? *newParent : World::Current().Root();
    if (dying || &target == parent) return;
    // IsWithin counts the node itself, so this also refuses making a node its own parent.
    if (target.IsWithin(*this)) throw std::logic_error("a node cannot be moved below itself");
    if (!target.IsAlive()) throw std::logic_error("a node cannot be moved below a destroyed one");
    if (!parent || inWorld != target.inWorld) {
        throw std::logic_error("a dormant tree enters the world only by being spawned");
    }

    // The world pose is read while the old parent is still linked, and can only be restored once
    // the new one is.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target.Link(Unlink());
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(FindOwner(parent->children, *this) - parent->children.begin()) : 0;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

Node& Node::AddChild(std::string childName) {
    return AddChild(std::make_unique<Node>(std::move(childName)));
}

Node& Node::AddChild(std::unique_ptr<Node> tree) {
    if (!IsAlive()) throw std::logic_error("a destroyed node cannot be given children");
    Node& child = Link(std::move(tree));
    child.RefreshActivity();
    return child;
}

// Links all children before any step runs, so a creation step can already find its later siblings.
// Adding them one by one would not allow that.
void Node::AdoptChildren(Node& dormant) {
    std::vector<Component*> affected;
    for (auto& child : std::exchange(dormant.children, {})) Link(std::move(child)).SpreadActivity(affected);
    for (Component* component : affected) component->Synchronize();
}

Node& Node::Link(std::unique_ptr<Node> child) {
    child->parent = this;
    child->SetParentTransform(this);
    // Nodes moved within the world carry the flag already, so only a newly spawned tree is walked.
    if (inWorld && !child->inWorld) child->ForEachInTree([](Node& node) { node.inWorld = true; });
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The result owns this node, so dropping it deletes the node.
std::unique_ptr<Node> Node::Unlink() {
    SetParentTransform(nullptr);
    return Take(std::exchange(parent, nullptr)->children, *this);
}

void Node::MarkChildrenStale() {
    for (const auto& child : children) child->MarkStale();
}

// Resolves one step and recurses with the rest. Empty steps are skipped, so "/Arm/" finds the same
// node as "Arm". From a top node, ".." reaches the scene root that Parent() hides.
Node* Node::Find(std::string_view path) const {
    // Handing out the node itself as changeable is what `Child` does for any other.
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (step == "." || step.empty()) return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    if (step == "**") {
        if (Node* found = Find(rest)) return found;
    }
    for (const auto& child : children) {
        if (step != "**" && child->name != step) continue;
        // A failed branch does not end the search, so a second child of the same name is tried
        // too.
        if (Node* found = child->Find(step == "**" ? path : rest)) return found;
    }
    return nullptr;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw std::logic_error("a destroyed node cannot be given components");
    Component& added = *components.emplace_back(std::move(component));
    // Synchronize reads the node, so this is set first.
    added.node = this;
    added.Synchronize();
    return added;
}

std::unique_ptr<Component> Node::Release(Component& component) {
    return Take(components, component);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), ReadableName(type)));
}

// Rethrows the current exception to learn its type, so call it only inside a catch block;
// elsewhere the bare throw ends the program.
void ReportException(const Node& node) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", node.Path(), error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", node.Path());
    }
}

}  // namespace Engine
