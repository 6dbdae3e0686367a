// Shows and hides views, each on its own, and announces their names when they have finished.
#pragma once

#include "quorvane/GameEvent.h"
#include "runtime/common/PersistentSingleton.h"
#include "runtime/ui/UIView.h"

namespace Zamtor::Runtime {

class UIManager : public PersistentSingleton<UIManager> {
public:
    // These act on the first of `views` with that name, and do nothing when there is none.
    void ShowView(const std::string& viewName);
    void HideView(const std::string& viewName);
    // The view need not be one of `views`.
    void ShowView(UIView& view);
    void HideView(UIView& view);

    static void Describe(Engine::Schema<UIManager>& schema);

    std::vector<Engine::Ref<UIView>> views;
    std::shared_ptr<Quorvane::StringGameEvent> eventViewVisible;
    std::shared_ptr<Quorvane::StringGameEvent> eventViewHidden;

private:
    UIView* FindView(const std::string& viewName) const;
    Engine::Routine Show(Engine::Ref<UIView> view);
    Engine::Routine Hide(Engine::Ref<UIView> view);
};

}  // namespace Zamtor::Runtime
