// A mobile-ads SDK that needs no network: it serves house banners, reports a nominal revenue for each, and
// calls back from the service thread.
#pragma once

#include "services/ads/HouseAds.h"
#include "services/ads/MobileAdsSdk.h"

namespace Services {

class ServiceThread;

class LocalMobileAdsSdk final : public MobileAdsSdk {
public:
    LocalMobileAdsSdk(ServiceThread& thread, HouseAds& house, const LocalAdSettings& settings);

    void Initialize(std::function<void()> initialized) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unit,
                                                 BannerView::Callbacks callbacks) override;

private:
    class View;

    ServiceThread& thread;
    HouseAds& house;
    const LocalAdSettings& settings;
};

}  // namespace Services
