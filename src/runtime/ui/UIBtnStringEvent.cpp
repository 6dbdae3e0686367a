/*
 * Hands each click to the base button first and raises the string event second, without asking
 * whether the base took or ignored the click.
 */
#include "runtime/ui/UIBtnStringEvent.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIBtnStringEvent::Describe(Schema<UIBtnStringEvent>& schema) {
    schema.Base<UIBtn>()
        .Required("_event", &UIBtnStringEvent::_event)
        .Field("_value", &UIBtnStringEvent::_value);
}

void UIBtnStringEvent::OnPointerClick(const PointerEvent& event) {
    UIBtn::OnPointerClick(event);
    if (_event) _event->Raise(_value);
}

}  // namespace Zamtor::Runtime
