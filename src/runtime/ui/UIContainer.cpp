/*
 * Plays the show and hide states around the activation of the panel's node: showing activates it
 * before the animation, hiding deactivates it after. A count of the shows lets a hide that is
 * still waiting notice that a newer show has overtaken it.
 */
#include "runtime/ui/UIContainer.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIContainer::Describe(Schema<UIContainer>& schema) {
    schema.Base<UIAnimationController>()
        .Field("onShow", &UIContainer::onShow)
        .Field("onHide", &UIContainer::onHide);
}

Routine UIContainer::ShowCoroutine() {
    ++timesShown;
    GetNode().SetActive(true);
    onShow.Invoke();
    co_await StateCoroutine(UIAnimationStateType::Show);
}

Routine UIContainer::HideCoroutine() {
    // The component that runs this routine may outlive the container.
    const Ref<UIContainer> self = this;
    const unsigned shownBefore = timesShown;
    co_await StateCoroutine(UIAnimationStateType::Hide);
    if (!self || timesShown != shownBefore) co_return;
    onHide.Invoke();
    // A listener of onHide may have shown the panel again, so the count is compared once more.
    if (timesShown == shownBefore) GetNode().SetActive(false);
}

}  // namespace Zamtor::Runtime
