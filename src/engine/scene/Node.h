// A named place in the scene tree that owns its components and its children.
//
// A tree is either in the world or dormant. A dormant tree (a template, or a copy not yet spawned)
// can be built and changed freely, and none of its components' steps run.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

enum class Layer { Default, IgnoreRay };
constexpr const char* EnumNames(Layer) {
    return "Default IgnoreRay";
}

// Whether a search of the tree also looks at inactive nodes below or above the first.
enum class Search { ActiveOnly, All };

class Node final : public Object, public Transform {
public:
    // A dormant node. `Create` and `AddChild` make nodes in the world.
    explicit Node(std::string name) : name(std::move(name)) {}

    static Node& Create(std::string name, Node* parent = nullptr);
    // Puts a dormant tree into the world with its local pose, and runs its creation and enable steps.
    static Node& Spawn(std::unique_ptr<Node> tree, Node* parent = nullptr);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // "Root/Child/This", for messages.
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    bool IsInWorld() const { return inWorld; }
    void SetActive(bool value);

    // Destroys the node with all below it at the end of the frame, or at once.
    void Destroy();
    void DestroyNow();
    // Lets a node at the top of the scene outlive scene changes.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

    // None at the top of the scene.
    Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    // Makes it the last child of `newParent`, or of the scene when that is none.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    // True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Node& Child(int index) const { return *children.at(index); }
    // The children as they are now; the list stays good whatever is done to them meanwhile.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string childName);
    Node& AddChild(std::unique_ptr<Node> tree);
    // Follows names separated by '/'. "." stays, ".." goes up and "**" skips any number of levels.
    Node* Find(std::string_view path) const;

    // Calls `visit(Node&)` for this node and all below it, parents first, or `visit(const Node&)` on a const
    // node. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::All) {
        visit(*this);
        for (const auto& child : children) {
            if (child->active || search == Search::All) child->ForEachInTree(visit, search);
        }
    }
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::All) const {
        visit(*this);
        for (const auto& child : children) {
            if (child->active || search == Search::All) std::as_const(*child).ForEachInTree(visit, search);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    // Adds a component on which `setUp(T&)` has run before its creation step.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        auto component = std::make_unique<T>();
        component->Component::node = this;
        setUp(*component);
        return static_cast<T&>(Add(std::move(component)));
    }

    // The first component that is a T, which may also be an interface; none when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // This node first, then its descendants, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children) {
            if (!child->active && search == Search::ActiveOnly) continue;
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        ForEachInTree([&](const Node& node) { node.Collect(found); }, search);
        return found;
    }
    // This node first, then its ancestors, nearest first.
    template <class T>
    T* GetInParents(Search search = Search::ActiveOnly) const {
        for (const Node* node = this; node; node = node->parent) {
            if (node != this && !node->active && search == Search::ActiveOnly) continue;
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }

    // Calls `call(Listener&)` on every created component that is a Listener, disabled ones included.
    // The listeners may do anything to the tree, and an exception in one does not stop the others.
    template <class Listener, class Call>
    void Notify(Call&& call);

    static void Describe(Schema<Node>& schema);

private:
    friend class Component;
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void MarkChildrenStale() override;
    Node& Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Unlink();
    std::unique_ptr<Component> Release(Component& component);
    // Moves the children of a dormant node here, and only then brings them all to life.
    void AdoptChildren(Node& dormant);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    bool inWorld = false;
    bool isSceneRoot = false;
    bool keptAcrossScenes = false;
    bool dying = false;
};

// Logs the exception being handled, with the node's path.
void ReportException(const Node& node);

// Runs a callback on behalf of a node. An exception is logged instead of passed on, and gives false.
template <class Call>
bool Guarded(const Node& node, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportException(node);
        return false;
    }
}

template <class Listener, class Call>
void Node::Notify(Call&& call) {
    std::vector<std::pair<Component*, Listener*>> listeners;
    for (const auto& component : components) {
        if (auto* listener = dynamic_cast<Listener*>(component.get())) {
            listeners.emplace_back(component.get(), listener);
        }
    }
    for (const auto& entry : listeners) {
        if (entry.first->IsAlive() && entry.first->IsCreated()) Guarded(*this, [&] { call(*entry.second); });
    }
}

}  // namespace Engine
