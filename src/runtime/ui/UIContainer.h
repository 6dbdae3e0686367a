// A panel that animates in when it is shown and out when it is hidden. Its two routines must be run by a
// component on another node, since its own node is inactive at one end of each.
#pragma once

#include "engine/content/Callbacks.h"
#include "runtime/ui/animation/UIAnimationController.h"

namespace Zamtor::Runtime {

class UIContainer : public UIAnimationController {
public:
    virtual Engine::Routine ShowCoroutine();
    // Leaves the panel shown if it is shown again before its animations end.
    virtual Engine::Routine HideCoroutine();

    static void Describe(Engine::Schema<UIContainer>& schema);

    Engine::Callbacks<> onShow;
    Engine::Callbacks<> onHide;

private:
    unsigned timesShown = 0;
};

}  // namespace Zamtor::Runtime
