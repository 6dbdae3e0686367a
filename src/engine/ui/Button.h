// Calls its handlers when a graphic on its node, or below it, is clicked. It has no look of its own.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Button : public Component, public PressHandler {
public:
    // Takes the alpha groups above it into account.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEvent& event) override;
    static void Describe(Schema<Button>& schema);

    Callbacks<> onClick;
    bool interactable = true;
};

}  // namespace Engine
