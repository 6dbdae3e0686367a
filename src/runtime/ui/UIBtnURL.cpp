/*
 * Hands a click to the base button, then asks the world's link service to open the address. With
 * an empty address it acts as a plain button.
 */
#include "runtime/ui/UIBtnURL.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "services/links/Links.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIBtnURL::Describe(Schema<UIBtnURL>& schema) {
    schema.Base<UIBtn>().Field("url", &UIBtnURL::url);
}

void UIBtnURL::OnPointerClick(const PointerEvent& event) {
    UIBtn::OnPointerClick(event);
    if (!url.empty()) World::Current().Require<Services::Links>().Open(url);
}

}  // namespace Zamtor::Runtime
