#include "runtime/Register.h"

#include "engine/content/Registry.h"
#include "runtime/ad/AdBanner.h"
#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/FullScreenAd.h"
#include "runtime/ad/MediationAdsManager.h"
#include "runtime/remoteconfig/RemoteConfigManager.h"
#include "runtime/saveload/SaveLoadManager.h"
#include "runtime/tracking/AnalyticsManager.h"
#include "runtime/tracking/TrackingAd.h"
#include "runtime/tracking/TrackingManager.h"
#include "runtime/ui/Register.h"

namespace Zamtor::Runtime {

void RegisterRuntime(Engine::Registry& registry) {
    registry.Add<SaveLoadManager, VariablesSettings, CollectionsSettings>();
    registry.Add<AnalyticsManager, TrackingManager, TrackingAd, RemoteConfigManager>();
    registry.Add<MediationAdsManager, SOAdConfig, BannerAdsManager>();
    registry.Add<AdAppOpen, AdInterstitial, AdRewardedVideo, AdBanner>();
    registry.AddAs<AdResultGameEvent>("AdResultGameEvent");
    registry.AddAs<AdResultGameEventListener>("AdResultGameEventListener");
    registry.AddAs<AdResultVariable>("AdResultVariable");
    RegisterUiKit(registry);
}

}  // namespace Zamtor::Runtime
