/*
 * Adds only a name to the container; showing and hiding stay with the base.
 */
#include "runtime/ui/UIView.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIView::Describe(Schema<UIView>& schema) {
    schema.Base<UIContainer>().Field("viewName", &UIView::viewName);
}

}  // namespace Zamtor::Runtime
