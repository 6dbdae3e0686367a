/*
 * Applies operations to a node's direct children or its whole tree, and spells out where a node
 * stands. The child operations share `ForEveryChild`.
 */
#include "runtime/utils/TransformExtensions.h"

namespace Zamtor::Runtime::TransformExtensions {

using namespace Engine;

void ForEveryChild(Node& parent, const std::function<void(Node&)>& action) {
    // A copy, because the action may change the parent's own list during the loop.
    const std::vector<Node*> children = parent.Children();
    for (Node* child : std::views::reverse(children)) {
        // An earlier action may have destroyed a sibling whose turn is still to come.
        if (child->IsAlive()) action(*child);
    }
}

void DestroyChildren(Node& parent) {
    ForEveryChild(parent, &Node::Destroy);
}

void DestroyChildrenImmediate(Node& parent) {
    ForEveryChild(parent, &Node::DestroyNow);
}

void EnableChildren(Node& parent) {
    ForEveryChild(parent, [](Node& child) { child.SetActive(true); });
}

void DisableChildren(Node& parent) {
    ForEveryChild(parent, [](Node& child) { child.SetActive(false); });
}

void Reset(Node& node) {
    // The position is the world's, while rotation and scale are relative to the parent.
    node.SetPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
}

std::string Path(const Node& node) {
    std::string path = '/' + node.name;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        // With `Child` inactive, "/Root/Child/This" becomes "/Root/This"; the node itself is named
        // even when inactive.
        if (above->IsActiveInHierarchy()) path.insert(0, '/' + above->name);
    }
    return path;
}

std::string PathFull(const Node& node) {
    return Path(node) + '/' + node.name;
}

void SetLayersRecursively(Node& node, Layer layer) {
    node.ForEachInTree([layer](Node& each) { each.layer = layer; });
}

}  // namespace Zamtor::Runtime::TransformExtensions
