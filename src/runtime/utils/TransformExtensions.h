// Small operations on a node and its children.
#pragma once

#include "engine/scene/Node.h"

#include <ranges>

namespace Zamtor::Runtime::TransformExtensions {

// The direct children in order, each looked up when it is reached.
inline auto Children(const Engine::Node& parent) {
    return std::views::iota(0) |
           std::views::take_while([&parent](int i) { return i < parent.ChildCount(); }) |
           std::views::transform([&parent](int i) -> Engine::Node& { return parent.Child(i); });
}

// From the last child to the first. The action may destroy or move the child.
void ForEveryChild(Engine::Node& parent, const std::function<void(Engine::Node&)>& action);
inline constexpr auto& PerformActionOnChildren = ForEveryChild;

// At the end of the frame, or at once.
void DestroyChildren(Engine::Node& parent);
void DestroyChildrenImmediate(Engine::Node& parent);
void EnableChildren(Engine::Node& parent);
void DisableChildren(Engine::Node& parent);

// To the world's origin, with no rotation or scale of its own.
void Reset(Engine::Node& node);
inline constexpr auto& ResetTransformation = Reset;

// "/Root/Child/This", leaving out ancestors that are not active.
std::string Path(const Engine::Node& node);
// The path with the node's name once more.
std::string PathFull(const Engine::Node& node);

void SetLayersRecursively(Engine::Node& node, Engine::Layer layer);

}  // namespace Zamtor::Runtime::TransformExtensions
