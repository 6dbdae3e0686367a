/*
 * Copies node trees in two passes. The first builds the nodes and empty components and notes in a
 * shared redirection which copy stands for which original; the second fills in the component
 * fields through it. Instantiate then hands the finished tree to Node::Spawn.
 */
#include "engine/content/Prefab.h"

#include "engine/content/Registry.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {
namespace {

class TreeCopier {
public:
    explicit TreeCopier(const Registry& registry) : registry(registry) {}

    std::unique_ptr<Node> Copy(const Node& original) {
        std::unique_ptr<Node> copy = CopyShape(original);
        // Fields wait until the whole tree exists because a handle may point forward, say from the
        // first child to a component on the third. Copied during the walk, it would find no entry
        // for its target yet.
        for (const Twins& twins : components) twins.type->Copy(*twins.original, *twins.copy, redirection);
        return copy;
    }

private:
    struct Twins {
        const TypeInfo* type;
        const Component* original;
        Component* copy;
    };

    std::unique_ptr<Node> CopyShape(const Node& original) {
        auto copy = std::make_unique<Node>(original.name);
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->SetActive(original.IsActive());
        copy->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
        redirection.Add(original, *copy);

        for (const auto& component : original.Components()) {
            // Throws for an unregistered component class, which abandons the whole copy; the
            // unique_ptrs free what was built so far.
            const Registry::ComponentType& type = registry.TypeOfComponent(*component);
            Component& twin = copy->Add(type.create());
            twin.SetEnabled(component->IsEnabled());
            redirection.Add(*component, twin);
            components.push_back({type.info, component.get(), &twin});
        }
        for (int i = 0; i < original.ChildCount(); ++i) copy->AddChild(CopyShape(original.Child(i)));
        return copy;
    }

    const Registry& registry;
    Redirection redirection;
    std::vector<Twins> components;
};

}  // namespace

std::unique_ptr<Node> Prefab::Copy() const {
    return CopyTree(*root);
}

std::unique_ptr<Node> CopyTree(const Node& original, const Registry& registry) {
    return TreeCopier(registry).Copy(original);
}

std::unique_ptr<Node> CopyTree(const Node& original) {
    return CopyTree(original, World::Current().GetRegistry());
}

Node& Instantiate(const Node& original, Node* parent) {
    return Node::Spawn(CopyTree(original), parent);
}

// The check has to come before Root(), which is called through the pointer.
Node& Instantiate(const std::shared_ptr<Prefab>& prefab, Node* parent) {
    if (!prefab) throw std::logic_error("there is no template to copy");
    return Instantiate(prefab->Root(), parent);
}

}  // namespace Engine
