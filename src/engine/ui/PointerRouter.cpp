#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

#include <ranges>
#include <tuple>
#include <utility>

namespace Engine {

namespace {

// A finger that means to stay put still wobbles this far.
constexpr float kDragThresholdInches = 0.03f;
constexpr float kLeastDragThresholdPixels = 3;

float DragThreshold() {
    return std::max(kLeastDragThresholdPixels, kDragThresholdInches * World::Current().GetScreen().dpi);
}

template <class Handler>
void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    node->Notify<Handler>([&](Handler& handler) {
        if (dynamic_cast<Component&>(handler).IsActiveAndEnabled()) (handler.*method)(event);
    });
}

}  // namespace

void PointerRouter::Route() {
    const bool hasMoved = event.position != input.PointerPosition();
    event.position = input.PointerPosition();
    event.delta = event.position - deliveredPosition;

    // The raw state, because the interface hears of the finger also while it is reserved.
    const bool released = input.change == Input::Event::Release;
    if (input.change == Input::Event::Press) return Press();
    if (hasMoved && (input.down || released)) {
        Hover(FindHandler<HoverHandler>(GraphicUnderFinger()));
        Drag();
    }
    if (released || input.WasPointerCancelled()) Release(released);
}

void PointerRouter::Press() {
    event.pressPosition = deliveredPosition = event.position;
    event.delta = {};

    pressedGraphic = GraphicUnderFinger();
    if (pressedGraphic) pressedArea = ScreenRectOf(pressedGraphic->GetNode());
    // A press on the backdrop just after the interface moved was aimed at what stood there before.
    if (pressedGraphic && pressedGraphic->backdrop) {
        if (const auto aimed = interface.AimedBeforeRefit(event.position)) {
            // Held to where it was, so that the release there still clicks it.
            std::tie(pressedGraphic, pressedArea) = *aimed;
        }
    }
    pressed = FindHandler<PressHandler>(pressedGraphic);
    dragged = FindHandler<DragHandler>(pressedGraphic);
    Hover(FindHandler<HoverHandler>(pressedGraphic));
    Send(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Drag() {
    if (!dragged) return;
    if (!isDragging) {
        if (glm::length(event.delta) < DragThreshold()) return;
        isDragging = true;
        if (pressed.Get() != dragged.Get())
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    deliveredPosition = event.position;
    Send(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(bool mayClick) {
    const bool isClick = mayClick && pressed && FindHandler<PressHandler>(GraphicUnderFinger()) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, event);
    if (isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
    Hover(nullptr);

    isDragging = false;
    pressedGraphic = nullptr;
    pressed = dragged = nullptr;
}

void PointerRouter::Hover(Node* node) {
    if (node == hovered) return;
    Send(std::exchange(hovered, node), &HoverHandler::OnPointerExit, event);
    Send(hovered, &HoverHandler::OnPointerEnter, event);
}

Graphic* PointerRouter::GraphicUnderFinger() const {
    const std::vector<PlacedGraphic> all = interface.Graphics();
    for (const PlacedGraphic& placed : std::views::reverse(all)) {
        if (!placed.CatchesPresses()) continue;
        // A button that shrinks when it is pressed must not slip out from under the finger.
        const bool isStillHeld = placed.graphic == pressedGraphic && pressedArea.Contains(event.position);
        if (isStillHeld || placed.Covers(event.position)) return placed.graphic;
    }
    return nullptr;
}

}  // namespace Engine
