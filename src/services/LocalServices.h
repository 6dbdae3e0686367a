// Our own implementation of every outside service, working on one data folder and without a network.
#pragma once

#include "engine/scene/World.h"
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

    // Brings the services to a moment of the engine's real time. They have no other clock.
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

// Gives the world every service under its interface. The world owns them, advances them at the start of each
// frame and shows their advertisements. Call it after `RegisterServices`.
LocalServices& ProvideLocalServices(Engine::World& world, const std::string& dataFolder,
                                    LocalSettings settings = {});

}  // namespace Services
