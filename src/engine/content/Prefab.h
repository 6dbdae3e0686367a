// A template: a dormant tree of nodes from which copies are made. Scenes and models are templates too.
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Node.h"

namespace Engine {

class Registry;

class Prefab : public Asset {
public:
    explicit Prefab(std::unique_ptr<Node> root) : root(std::move(root)) {}

    const Node& Root() const { return *root; }
    // A dormant copy, to be changed before `Node::Spawn` brings it to life.
    std::unique_ptr<Node> Copy() const;

private:
    std::unique_ptr<Node> root;
};

// A dormant copy of any tree, with the fields that its components describe. Handles that point into
// the tree point into the copy; all others stay as they are.
std::unique_ptr<Node> CopyTree(const Node& original, const Registry& registry);
std::unique_ptr<Node> CopyTree(const Node& original);

// Spawns a copy under `parent`, with the original's name and local pose.
Node& Instantiate(const Node& original, Node* parent = nullptr);
// Throws when there is no template.
Node& Instantiate(const std::shared_ptr<Prefab>& prefab, Node* parent = nullptr);

}  // namespace Engine
