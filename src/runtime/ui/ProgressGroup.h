// The average of several progresses, reported whenever one of them reports.
#pragma once

#include "runtime/ui/Progress.h"

namespace Zamtor::Runtime {

class ProgressGroup : public Engine::Component {
public:
    // 0 for an empty group. A member that has been destroyed no longer counts.
    float Value() const;

    static void Describe(Engine::Schema<ProgressGroup>& schema);

    // A member added while the group is enabled is not listened to until it is next enabled.
    std::vector<Engine::Ref<Progress>> progresses;
    Engine::Callbacks<float> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zamtor::Runtime
