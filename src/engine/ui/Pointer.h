// What a component derives from to hear of the finger. An event goes to the topmost graphic under the
// finger and rises to the first node with an enabled handler. It stays there until the finger lifts.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

// In pixels from the bottom-left corner of the screen.
struct PointerEvent {
    Vec2 position{};
    // Since the previous drag event, or since the press.
    Vec2 delta{};
    Vec2 pressPosition{};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the finger lifts, and also when a drag for another node takes the touch over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up event, when the finger lifts over the element it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A drag begins once the finger has moved a little way from where it pressed.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Follows the finger from element to element. A finger that lifts leaves.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

}  // namespace Engine
