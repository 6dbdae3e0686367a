// Our own implementation of every outside service, working on one data folder and without a network.
// Make it before the World that uses it, so that it outlives that World.
#pragma once

#include "services/ads/LocalMediationSdk.h"
#include "services/ads/LocalMobileAdsSdk.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/common/ServiceThread.h"
#include "services/links/Links.h"
#include "services/remoteconfig/LocalRemoteConfig.h"
#include "services/review/LocalStoreReview.h"
#include "services/save/FileSaveStore.h"

namespace Services {

struct LocalSettings {
    LocalAdSettings ads;
    LocalReviewSettings review;
    Links::Browser browser;
    // Has `Advance` wait for the service thread, so that every answer arrives in the same frame of every run.
    bool lockstep = false;
};

class LocalServices {
public:
    explicit LocalServices(const std::string& dataFolder, LocalSettings settings = {});
    ~LocalServices();

    // Call before each frame with the engine's real time. The services have no other clock.
    void Advance(double seconds);

    LocalSettings settings;
    ServiceThread thread;
    FileSaveStore saveStore;
    LocalAnalytics analytics;
    LocalRemoteConfig remoteConfig;
    HouseAds houseAds;
    LocalMediationSdk mediation;
    LocalMobileAdsSdk mobileAds;
    LocalStoreReview review;
    Links links;
};

}  // namespace Services
