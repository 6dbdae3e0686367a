// Shows progress as a row of n nodes: the one at index i is active once the value reaches i / n.
#pragma once

#include "runtime/ui/UIProgress.h"

namespace Zamtor::Runtime {

class UIProgressStaticElements : public UIProgress {
public:
    void SetValue(float value) override;

    static void Describe(Engine::Schema<UIProgressStaticElements>& schema);

    std::vector<Engine::Ref<Engine::Node>> elements;

protected:
    void OnStart() override { SetValue(0); }
};

}  // namespace Zamtor::Runtime
