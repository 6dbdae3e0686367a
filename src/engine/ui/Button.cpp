/*
 * Passes clicks on to `onClick` while the button and every enabled alpha group from its node
 * upwards allow it, which is checked anew at each click.
 */
#include "engine/ui/Button.h"

#include "engine/content/Schema.h"
#include "engine/ui/AlphaGroup.h"

namespace Engine {

void Button::Describe(Schema<Button>& schema) {
    schema.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable);
}

bool Button::IsInteractable() const {
    return interactable && AlphaGroup::AllowsInteraction(GetNode());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
