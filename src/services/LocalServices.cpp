/*
 * Builds the local services as one object, hands the world an interface to each and drives them
 * all from the engine's clock. A system calls `Advance` once per input phase and brings up the
 * advertisement screen when there is something to draw. Work that takes time runs on the service
 * thread, which is stopped before the services are destroyed.
 */
#include "services/LocalServices.h"

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "services/ads/HouseAdScreen.h"

namespace Services {
namespace {

constexpr const char* kHouseAdsTemplate = "prefabs/ads/house_ads";

// Holds plain references, so both the world and the services must outlive it.
class ServiceDriver final : public Engine::System {
public:
    ServiceDriver(Engine::World& world, LocalServices& services) : world(world), services(services) {}

    void Run(Engine::Phase phase) override {
        if (phase != Engine::Phase::Input) return;
        HouseAds& house = services.houseAds;
        // Measured before the services advance, so that whatever they trigger finds the banner
        // size for the current screen.
        HouseAdScreen::MeasureBanner(world.GetScreen(), house);
        services.Advance(world.GetClock().RealNow());

        const bool hasSomethingToShow =
            house.CurrentCard() || house.CurrentBanner() != HouseAds::BannerShape::None;
        // The template is loaded only once a card or banner is there; the screen then survives
        // scene changes and is used again.
        if (hasSomethingToShow && !screen) {
            screen = &Engine::Instantiate(world.GetContent().Load<Engine::Prefab>(kHouseAdsTemplate));
            screen->KeepAcrossScenes();
        }
    }

private:
    Engine::World& world;
    LocalServices& services;
    Engine::Ref<Engine::Node> screen;
};

}  // namespace

// Members are built in the order of their declaration. `settings` and `thread` come first because
// later members are given references to them, and those references must be to this object's copy
// of the settings.
LocalServices::LocalServices(const std::string& dataFolder, LocalSettings initialSettings)
    : settings(std::move(initialSettings)),
      saveStore(dataFolder),
      analytics(thread, dataFolder),
      remoteConfig(thread, dataFolder),
      houseAds(settings.ads),
      mediation(thread, houseAds, settings.ads),
      mobileAds(thread, houseAds, settings.ads),
      review(settings.review),
      links(settings.browser) {}

LocalServices::~LocalServices() {
    // The thread's jobs point into the services, which go before it.
    thread.Stop();
}

// The thread comes last, so that jobs posted by the two calls before it are already queued when
// its time moves on.
void LocalServices::Advance(double seconds) {
    houseAds.Advance(seconds);
    mediation.Advance(seconds);
    thread.Advance(seconds);
    if (settings.lockstep) thread.WaitUntilIdle();
}

LocalServices& ProvideLocalServices(Engine::World& world, const std::string& dataFolder,
                                    LocalSettings settings) {
    const auto services = std::make_shared<LocalServices>(dataFolder, std::move(settings));
    // Each pointer shares ownership of the whole `LocalServices` while pointing at one member, so
    // holding a single interface keeps all of them alive.
    world.Provide<SaveStore>({services, &services->saveStore});
    world.Provide<Analytics>({services, &services->analytics});
    world.Provide<RemoteConfig>({services, &services->remoteConfig});
    world.Provide<HouseAds>({services, &services->houseAds});
    world.Provide<MediationSdk>({services, &services->mediation});
    world.Provide<MobileAdsSdk>({services, &services->mobileAds});
    world.Provide<StoreReview>({services, &services->review});
    world.Provide<Links>({services, &services->links});
    world.Provide(std::make_shared<ServiceDriver>(world, *services));
    return world.Provide(services);
}

}  // namespace Services
