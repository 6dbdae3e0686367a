// A mediation SDK that needs no network: it serves house cards and a house banner, reports a nominal revenue
// for each, and calls back from the service thread.
#pragma once

#include "services/ads/HouseAds.h"

#include <map>
#include <mutex>

namespace Services {

class ServiceThread;

class LocalMediationSdk final : public MediationSdk {
public:
    LocalMediationSdk(ServiceThread& thread, HouseAds& house, const LocalAdSettings& settings);

    // Refreshes the banners whose time has come.
    void Advance(double seconds);

    // House advertisements need no account, so the key is not even kept.
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> initialized) override;
    bool IsInitialized() const override;
    void Subscribe(AdFormat format, Callbacks callbacks) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    void CreateBanner(const std::string& unit) override;
    void SetBannerBackground(const std::string& unit, float r, float g, float b, float a) override;
    void StartBannerAutoRefresh(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;
    float AdaptiveBannerHeight(float width) const override;

private:
    enum class Stock { Empty, Loading, Ready };
    using Slot = std::pair<AdFormat, std::string>;

    struct Banner {
        std::shared_ptr<HouseBanner> onScreen;
        std::optional<double> refreshAt;
    };

    void LoadBanner(const std::string& unit, const Banner& banner);
    void ReportLoad(const Slot& slot, bool filled);
    // `Report` calls the subscribers on the calling thread; `PostReport` has the service thread do so.
    template <class Callback, class Detail>
    void Report(const Slot& slot, Callback Callbacks::*which, const Detail& detail);
    template <class Callback, class Detail>
    void PostReport(const Slot& slot, Callback Callbacks::*which, Detail detail);

    ServiceThread& thread;
    HouseAds& house;
    const LocalAdSettings& settings;
    std::map<std::string, Banner> banners;
    std::atomic<bool> isInitialized = false;

    mutable std::mutex mutex;
    std::map<Slot, Stock> stock;
    std::map<AdFormat, std::vector<Callbacks>> subscribers;
};

}  // namespace Services
