/*
 * Passes each change of the group on to SetValue, which the derived display implements. The
 * component itself is the key under which its handler is added and removed.
 */
#include "runtime/ui/UIProgress.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIProgress::Describe(Schema<UIProgress>& schema) {
    schema.Required("progressGroup", &UIProgress::progressGroup).Handler("SetValue", &UIProgress::SetValue);
}

void UIProgress::OnEnable() {
    progressGroup->onValueChanged.Add(*this, [this](float value) { SetValue(value); });
}

void UIProgress::OnDisable() {
    if (progressGroup) progressGroup->onValueChanged.Remove(*this);
}

}  // namespace Zamtor::Runtime
