// A button that also opens a link at every click, interactable or not.
#pragma once

#include "runtime/ui/UIBtn.h"

namespace Zamtor::Runtime {

class UIBtnURL : public UIBtn {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    static void Describe(Engine::Schema<UIBtnURL>& schema);

    std::string url;
};

}  // namespace Zamtor::Runtime
