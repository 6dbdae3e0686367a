// Turns the state of the finger into the events of Pointer.h, once a frame.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Input;
class Interface;

// The graphic's node, or the nearest above it, that has an enabled Handler.
template <class Handler>
Node* FindHandler(const Graphic* graphic) {
    for (Node* node = graphic ? &graphic->GetNode() : nullptr; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

class PointerRouter {
public:
    PointerRouter(const Interface& interface, const Input& input) : interface(interface), input(input) {}

    void Route();
    // The node whose `PressHandler`s took the press that the finger still holds, until a drag of another
    // node takes it over.
    Node* Pressed() const { return pressed.Get(); }

private:
    void Press();
    void Drag();
    void Release(bool mayClick);
    void Hover(Node* node);
    Graphic* GraphicUnderFinger() const;

    const Interface& interface;
    const Input& input;

    PointerEvent event;
    // Where the last drag event, or else the press, was delivered.
    Vec2 deliveredPosition{};
    bool isDragging = false;
    Ref<Graphic> pressedGraphic;
    // Where that graphic was on the screen when it was pressed.
    Rect pressedArea;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> hovered;
};

}  // namespace Engine
