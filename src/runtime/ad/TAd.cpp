#include "runtime/ad/TAd.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {

using namespace Engine;

void TAd::Describe(Schema<TAd>& schema) {
    schema.Field("adRemoved", &TAd::adRemoved)
        .Field("adDisabled", &TAd::adDisabled)
        .Field("eventLoadResult", &TAd::eventLoadResult)
        .Field("eventShowResult", &TAd::eventShowResult)
        .Field("eventReceivedRewardResult", &TAd::eventReceivedRewardResult)
        .Field("eventPaidResult", &TAd::eventPaidResult)
        .Field("HideListOnShow", &TAd::HideListOnShow)
        .Field("BlockListOnShow", &TAd::BlockListOnShow)
        .Field("ShowAgainListOnHide", &TAd::ShowAgainListOnHide)
        .Handler("Load", &TAd::Load)
        .Handler("Show", static_cast<void (TAd::*)(const std::string&)>(&TAd::Show))
        .Handler("Hide", &TAd::Hide)
        .Handler("BlockByOther", &TAd::BlockByOther)
        .Handler("OnAdRemoved", &TAd::OnAdRemoved);
}

void TAd::Init(const std::string& adUnitId, int maxRetry, float blockDuration) {
    if (IsSwitchedOff()) return;
    _adUnitId = adUnitId;
    _maxRetry = maxRetry;
    _blockDuration = blockDuration;
    if (_adUnitId.empty()) return;

    Services::MediationSdk::Callbacks callbacks = MakeCallbacks();
    callbacks.revenuePaid = OnMainThread(*this, &TAd::OnAdRevenuePaidEvent);
    Sdk().Subscribe(_format, std::move(callbacks));
    Load();
}

void TAd::BlockByOther() {
    StartRoutine(Block());
}

Routine TAd::Block() {
    ++_blockCount;
    co_await Seconds(_blockDuration);
    --_blockCount;
}

float TAd::GetRetryDuration() const {
    constexpr int kMaxExponent = 6;
    return static_cast<float>(1 << std::min(_currentRetry, kMaxExponent));
}

Services::MediationSdk& TAd::Sdk() {
    return World::Current().Require<Services::MediationSdk>();
}

AdResult TAd::Succeeded(const std::string& unit, const Services::AdInfo& info) const {
    return {.type = AdResultType::Success,
            .adUnitId = unit,
            .adFormat = _adFormat,
            .networkName = info.networkName};
}

AdResult TAd::Failed(const std::string& unit, const Services::AdError& error) const {
    return {.type = AdResultType::Failed,
            .adUnitId = unit,
            .adFormat = _adFormat,
            .errorCode = ToString(error.code),
            .errorMessage = error.message};
}

void TAd::OnAdRevenuePaidEvent(const std::string& unit, const Services::AdInfo& info) {
    _paidResults.push_back({.adUnitId = unit,
                            .adFormat = _adFormat,
                            .networkName = info.networkName,
                            .revenue = static_cast<float>(info.revenue)});
}

void TAd::OnUpdate() {
    DeliverIfTriggered(_load, eventLoadResult);
    DeliverIfTriggered(_show, eventShowResult);
    DeliverIfTriggered(_receivedReward, eventReceivedRewardResult);
    for (AdResult& result : std::exchange(_paidResults, {})) StartRoutine(DeliverPaid(std::move(result)));
}

void TAd::DeliverIfTriggered(Slot& slot, const std::shared_ptr<AdResultGameEvent>& event) {
    if (std::exchange(slot.triggered, false)) StartRoutine(Deliver(&slot, event));
}

Routine TAd::Deliver(Slot* slot, std::shared_ptr<AdResultGameEvent> event) {
    co_await NextFrame();
    // Both are taken first, because a receiver may ask for the next show, whose caller must hear of that one.
    const AdResult result = slot->result;
    const Action action = std::exchange(slot->action, {});
    if (event) event->Raise(result);
    if (action) action(result);
}

Routine TAd::DeliverPaid(AdResult result) {
    co_await NextFrame();
    if (eventPaidResult) eventPaidResult->Raise(result);
}

}  // namespace Zamtor::Runtime
