/*
 * Runs each request as a routine of the manager itself, so that it does not depend on the view's
 * node being active. Requests by name look the view up and then join the same path as those by
 * reference.
 */
#include "runtime/ui/UIManager.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void UIManager::Describe(Schema<UIManager>& schema) {
    using ByName = void (UIManager::*)(const std::string&);
    // ShowView and HideView are overloaded, so ByName picks the versions that take a string.
    schema.Base<PersistentSingleton<UIManager>>()
        .Field("views", &UIManager::views)
        .Required("eventViewVisible", &UIManager::eventViewVisible)
        .Required("eventViewHidden", &UIManager::eventViewHidden)
        .Handler("ShowView", ByName{&UIManager::ShowView})
        .Handler("HideView", ByName{&UIManager::HideView});
}

void UIManager::ShowView(const std::string& viewName) {
    if (UIView* view = FindView(viewName)) ShowView(*view);
}

void UIManager::HideView(const std::string& viewName) {
    if (UIView* view = FindView(viewName)) HideView(*view);
}

void UIManager::ShowView(UIView& view) {
    StartRoutine(Show(&view));
}

void UIManager::HideView(UIView& view) {
    StartRoutine(Hide(&view));
}

UIView* UIManager::FindView(const std::string& viewName) const {
    for (UIView* view : views) {
        if (view && view->viewName == viewName) return view;
    }
    return nullptr;
}

Routine UIManager::Show(Ref<UIView> view) {
    co_await view->ShowCoroutine();
    // The view may have been destroyed while its routine was awaited, so the reference is tested
    // again.
    if (view && eventViewVisible) eventViewVisible->Raise(view->viewName);
}

Routine UIManager::Hide(Ref<UIView> view) {
    co_await view->HideCoroutine();
    // A hide that a new show has overtaken leaves the node active, and is then not announced.
    if (view && !view->GetNode().IsActive() && eventViewHidden) eventViewHidden->Raise(view->viewName);
}

}  // namespace Zamtor::Runtime
