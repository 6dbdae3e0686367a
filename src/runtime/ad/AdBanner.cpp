#include "runtime/ad/AdBanner.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "runtime/common/MainThread.h"

namespace Zamtor::Runtime {

void AdBanner::Describe(Engine::Schema<AdBanner>& schema) {
    schema.Base<TAd>().Field("bannerSize", &AdBanner::bannerSize);
}

void AdBanner::Load() {
    if (IsSwitchedOff()) return;
    Sdk().CreateBanner(_adUnitId);
    Sdk().SetBannerBackground(_adUnitId, 0, 0, 0, 1);
    Sdk().StartBannerAutoRefresh(_adUnitId);
}

bool AdBanner::IsReady() const {
    return !IsSwitchedOff() && Sdk().IsInitialized();
}

void AdBanner::Show(const std::string&, Action, Action) {
    if (IsSwitchedOff()) return;
    _isUsed = true;
    Sdk().ShowBanner(_adUnitId);
}

void AdBanner::Hide() {
    _isUsed = false;
    Sdk().HideBanner(_adUnitId);
    Engine::Log::Error("HIDE");
}

void AdBanner::ShowByOther() {
    if (_isUsed) Sdk().ShowBanner(_adUnitId);
}

void AdBanner::HideByOther() {
    Sdk().HideBanner(_adUnitId);
}

void AdBanner::OnAdRemoved() {
    if (!adRemoved.Value()) return;
    _isUsed = false;
    Sdk().DestroyBanner(_adUnitId);
    bannerSize.Assign({0, 0});
}

Services::MediationSdk::Callbacks AdBanner::MakeCallbacks() {
    return {.loaded = OnMainThread(*this, &AdBanner::OnBannerAdLoadedEvent),
            .loadFailed = OnMainThread(*this, &AdBanner::OnBannerAdLoadFailedEvent)};
}

void AdBanner::OnBannerAdLoadedEvent(const std::string& unit, const Services::AdInfo& info) {
    PublishSize();
    RecordLoad(Succeeded(unit, info));
}

void AdBanner::OnBannerAdLoadFailedEvent(const std::string& unit, const Services::AdError& error) {
    // The space stays reserved, since the SDK's next refresh may fill it.
    PublishSize();
    RecordLoad(Failed(unit, error));
}

void AdBanner::PublishSize() {
    const float points = Sdk().AdaptiveBannerHeight(Services::MediationSdk::kFullWidth);
    const float dpi = Engine::World::Current().GetScreen().dpi;
    bannerSize.Assign({0, points * dpi / Services::MediationSdk::kPointsPerInch});
}

}  // namespace Zamtor::Runtime
