/*
 * Holds what the formats share: their setup, their blocking and the delivery of results. A
 * callback only stores a record; `OnUpdate` starts a routine for it, and a frame later that
 * routine raises the event and calls the caller's action. Game code therefore does not run inside
 * the SDK callback that produced the result. Load, show and reward have one slot each, while
 * revenue reports queue.
 */
#include "runtime/ad/TAd.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "runtime/ad/BackOff.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {

using namespace Engine;

namespace {

// The record is copied and the action taken beforehand, because a receiver may ask for the next show, whose
// caller must hear of that one.
void Deliver(AdResult result, const AdResultGameEvent* event, const TAd::Action& action = {}) {
    if (event) event->Raise(result);
    if (action) action(result);
}

}  // namespace

void TAd::Describe(Schema<TAd>& schema) {
    // `Show` is overloaded, so the cast below picks the form that takes just a placement.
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

// A format that is switched off, or has no unit, leaves here without subscribing or loading.
void TAd::Init(const std::string& adUnitId, int maxRetry, float blockDuration) {
    if (IsSwitchedOff()) return;
    _adUnitId = adUnitId;
    _maxRetry = maxRetry;
    _blockDuration = blockDuration;
    if (_adUnitId.empty()) return;

    Services::MediationSdk::Callbacks callbacks = MakeCallbacks();
    // Added here for all formats, so `MakeCallbacks` need not supply it; a handler it did set
    // would be replaced.
    callbacks.revenuePaid = OnMainThread(*this, &TAd::OnAdRevenuePaidEvent);
    // Subscribed before the first load, so that its outcome finds a receiver.
    Sdk().Subscribe(_format, std::move(callbacks));
    Load();
}

void TAd::BlockByOther() {
    StartRoutine(Block());
}

// A counter and not a flag, because blocks can overlap: with 30 seconds each, blocks begun at 0
// and 10 end at 30 and 40, and the format stays blocked until 40.
Routine TAd::Block() {
    ++_blockCount;
    co_await Seconds(_blockDuration);
    --_blockCount;
}

float TAd::GetRetryDuration() const {
    // 2 to the power of the failures in a row, up to 2 to the power of 6.
    constexpr BackOff kRetry{2, 64};
    // One failure gives 2 seconds, three give 8, and six or more give 64.
    return kRetry.Seconds(_currentRetry);
}

Services::MediationSdk& TAd::Sdk() {
    return World::Current().Require<Services::MediationSdk>();
}

// Leaves the placement empty; callers with a show or reward record fill it in.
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
    // Queued, because several payments may come in between two updates and each must be reported.
    _paidResults.push_back({.adUnitId = unit,
                            .adFormat = _adFormat,
                            .networkName = info.networkName,
                            .revenue = static_cast<float>(info.revenue)});
}

void TAd::RecordLoad(AdResult result) {
    // Replaces a record not yet delivered, so receivers get the latest.
    _loadResult = std::move(result);
    _triggerLoadCallback = true;
}

void TAd::RecordShow(AdResult result) {
    _showResult = std::move(result);
    _triggerShowCallback = true;
}

void TAd::RecordReceivedReward(AdResult result) {
    _receivedRewardResult = std::move(result);
    _triggerReceivedRewardCallback = true;
}

void TAd::OnUpdate() {
    // The flag is cleared as it is read, so a record starts one routine and a later one can set it
    // again.
    if (std::exchange(_triggerLoadCallback, false)) StartRoutine(CompleteMethodLoad());
    if (std::exchange(_triggerShowCallback, false)) StartRoutine(CompleteMethodShow());
    if (std::exchange(_triggerReceivedRewardCallback, false)) StartRoutine(CompleteMethodReceivedReward());
    // The queue is swapped for an empty one first, so the loop runs over a list that nothing else
    // can change.
    for (AdResult& result : std::exchange(_paidResults, {}))
        StartRoutine(CompleteMethodPaid(std::move(result)));
}

Routine TAd::CompleteMethodLoad() {
    co_await NextFrame();
    Deliver(_loadResult, eventLoadResult.get());
}

Routine TAd::CompleteMethodShow() {
    co_await NextFrame();
    // The action is taken out of its member, so it runs once and a later record without an action
    // does not call it again.
    Deliver(_showResult, eventShowResult.get(), std::exchange(_actionShowed, {}));
}

Routine TAd::CompleteMethodReceivedReward() {
    co_await NextFrame();
    Deliver(_receivedRewardResult, eventReceivedRewardResult.get(), std::exchange(_actionReceivedReward, {}));
}

// Takes the record by value, since it must live in the routine across the wait, after the list it
// came from is gone.
Routine TAd::CompleteMethodPaid(AdResult result) {
    co_await NextFrame();
    Deliver(std::move(result), eventPaidResult.get());
}

}  // namespace Zamtor::Runtime
