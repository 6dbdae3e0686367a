/*
 * Hands its own panel to the alignment asset on each call of Align, which content can also reach
 * as a handler. The RectTransform is looked up at the first call and then kept.
 */
#include "runtime/ui/alignment/UIVerticalGroup.h"

#include "engine/content/Schema.h"

#include <stdexcept>

namespace Zamtor::Runtime {

using namespace Engine;

void UIVerticalGroup::Describe(Schema<UIVerticalGroup>& schema) {
    schema.Required("alignCmd", &UIVerticalGroup::alignCmd).Handler("Align", &UIVerticalGroup::Align);
}

void UIVerticalGroup::Align() {
    if (!alignCmd) throw std::logic_error(GetNode().Path() + " has no alignCmd");
    if (!_rectTransform) _rectTransform = &GetNode().Require<RectTransform>();
    alignCmd->Align(*_rectTransform);
}

}  // namespace Zamtor::Runtime
