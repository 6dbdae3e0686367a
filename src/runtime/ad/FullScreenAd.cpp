/*
 * Runs the cycle of a full-screen format: load, show, and load again once the advertisement is
 * hidden or could not be displayed. The SDK's callbacks arrive on the main thread and only file
 * records; `TAd` hands these to events and actions on a later frame. `Show` keeps the placement,
 * because the callbacks that end a show do not carry it.
 */
#include "runtime/ad/FullScreenAd.h"

#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {

using Services::AdError;
using Services::AdInfo;

void FullScreenAd::Load() {
    if (!IsSwitchedOff()) Sdk().Load(_format, _adUnitId);
}

bool FullScreenAd::IsReady() const {
    // Blocks are counted, so with two of them overlapping the format is ready only after both have
    // run out.
    return !IsSwitchedOff() && Sdk().IsInitialized() && Sdk().IsReady(_format, _adUnitId) && _blockCount <= 0;
}

void FullScreenAd::Show(const std::string& placement, Action onShowed, Action onReceivedReward) {
    // Stored before the readiness check, because a refused show is reported through `onShowed` as
    // well.
    _actionShowed = std::move(onShowed);
    _actionReceivedReward = std::move(onReceivedReward);
    if (!IsReady()) {
        RecordShow({.type = AdResultType::Unavailable,
                    .adUnitId = _adUnitId,
                    .adFormat = _adFormat,
                    .placement = placement});
        return;
    }

    _isUsed = true;
    // This list may hold banners only. `HideByOther` throws on a full-screen format, and the SDK
    // would then not be asked to show.
    for (const Engine::Ref<TAd>& other : HideListOnShow) other->HideByOther();
    _placement = placement;
    for (const Engine::Ref<TAd>& other : BlockListOnShow) other->BlockByOther();
    Sdk().Show(_format, _adUnitId);
}

void FullScreenAd::ShowByOther() {
    throw std::logic_error("ShowByOther is not implemented for a full-screen advertisement");
}

void FullScreenAd::HideByOther() {
    throw std::logic_error("HideByOther is not implemented for a full-screen advertisement");
}

Services::MediationSdk::Callbacks FullScreenAd::MakeCallbacks() {
    Services::MediationSdk::Callbacks callbacks{
        .loaded = OnMainThread(*this, &FullScreenAd::OnLoaded),
        .loadFailed = OnMainThread(*this, &FullScreenAd::OnLoadFailed),
        .hidden = OnMainThread(*this, &FullScreenAd::OnHidden),
        .displayFailed = OnMainThread(*this, &FullScreenAd::OnFailedToDisplay),
    };
    // Only the rewarded format listens for rewards.
    if (_format == Services::AdFormat::Rewarded) {
        callbacks.rewardReceived = OnMainThread(*this, &FullScreenAd::OnReceivedReward);
    }
    return callbacks;
}

void FullScreenAd::OnLoaded(const std::string& unit, const AdInfo& info) {
    _currentRetry = 0;
    RecordLoad(Succeeded(unit, info));
}

void FullScreenAd::OnLoadFailed(const std::string& unit, const AdError& error) {
    // Ends the chain of retries, not the format: a later `Load` still goes to the SDK, and a
    // success sets the count back to 0.
    if (_currentRetry >= _maxRetry) return;
    // Raised before `GetRetryDuration` reads it, so the first failure waits 2 seconds and the
    // second 4.
    ++_currentRetry;
    CallAfter(GetRetryDuration(), [this] { Load(); });
    RecordLoad(Failed(unit, error));
}

void FullScreenAd::OnHidden(const std::string& unit, const AdInfo& info) {
    FinishShow(Succeeded(unit, info));
}

void FullScreenAd::OnFailedToDisplay(const std::string& unit, const AdError& error) {
    FinishShow(Failed(unit, error));
}

void FullScreenAd::OnReceivedReward(const std::string& unit, const AdInfo& info) {
    AdResult result = Succeeded(unit, info);
    result.placement = _placement;
    RecordReceivedReward(std::move(result));
}

// Shared by both ends of a show. The next advertisement is requested first, so one is on its way
// before receivers hear of the result.
void FullScreenAd::FinishShow(AdResult result) {
    Load();
    for (const Engine::Ref<TAd>& other : ShowAgainListOnHide) other->ShowByOther();
    result.placement = _placement;
    RecordShow(std::move(result));
}

}  // namespace Zamtor::Runtime
