#include "services/LocalServices.h"

namespace Services {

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

void LocalServices::Advance(double seconds) {
    houseAds.Advance(seconds);
    mediation.Advance(seconds);
    thread.Advance(seconds);
    if (settings.lockstep) thread.WaitUntilIdle();
}

}  // namespace Services
