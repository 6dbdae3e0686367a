// A button that also raises a string event at every click, interactable or not.
#pragma once

#include "quorvane/GameEvent.h"
#include "runtime/ui/UIBtn.h"

namespace Zamtor::Runtime {

class UIBtnStringEvent : public UIBtn {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    static void Describe(Engine::Schema<UIBtnStringEvent>& schema);

private:
    std::shared_ptr<Quorvane::StringGameEvent> _event;
    std::string _value;
};

}  // namespace Zamtor::Runtime
