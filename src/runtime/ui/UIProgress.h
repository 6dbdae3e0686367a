// The base of displays that follow a progress group while they are enabled.
#pragma once

#include "runtime/ui/ProgressGroup.h"

namespace Zamtor::Runtime {

class UIProgress : public Engine::Component {
public:
    virtual void SetValue(float value) = 0;

    static void Describe(Engine::Schema<UIProgress>& schema);

    Engine::Ref<ProgressGroup> progressGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zamtor::Runtime
