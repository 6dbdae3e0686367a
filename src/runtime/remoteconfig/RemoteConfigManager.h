// Fetches two level thresholds from the remote configuration, once, and writes them into shared variables.
// After any failure the variables keep their values.
#pragma once

#include "engine/scene/Component.h"
#include "quorvane/Reference.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Zamtor::Runtime {

class RemoteConfigManager final : public Engine::Component {
public:
    Quorvane::IntReference levelStartShowInter;
    Quorvane::IntReference levelShowCollapsibleBanner;

    void Init();

    static void Describe(Engine::Schema<RemoteConfigManager>& schema);

private:
    void OnDefaultsSet(Services::TaskOutcome outcome);
    void FetchComplete(Services::TaskOutcome outcome);
    void OnActivated(Services::TaskOutcome outcome);
};

}  // namespace Zamtor::Runtime
