#include "runtime/ui/alignment/UIVerticalGroup.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIVerticalGroup::Describe(Schema<UIVerticalGroup>& schema) {
    schema.Required("alignCmd", &UIVerticalGroup::alignCmd).Handler("Align", &UIVerticalGroup::Align);
}

void UIVerticalGroup::Align() {
    alignCmd->Align(GetNode().Require<RectTransform>());
}

}  // namespace Zamtor::Runtime
