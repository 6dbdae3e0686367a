/*
 * Serves house banners behind the mobile-ads interface without any network. Each view shares a
 * banner with the house ads, sets its flags directly, and turns its impression, expand and
 * collapse events into jobs on the service thread, where the caller's callbacks run. The view
 * keeps a reference to the SDK, so the SDK must outlive it.
 */
#include "services/ads/LocalMobileAdsSdk.h"

#include "services/common/ServiceThread.h"

#include <algorithm>

namespace Services {
namespace {

constexpr std::int64_t kPlainRevenueMicros = 500;
constexpr std::int64_t kCollapsibleRevenueMicros = 2000;

}  // namespace

class LocalMobileAdsSdk::View final : public BannerView {
public:
    View(LocalMobileAdsSdk& sdk, Callbacks callbacks)
        : sdk(sdk), callbacks(std::move(callbacks)), banner(sdk.house.AddBanner()) {
        banner->wanted = true;
        banner->onImpression = [this] { ReportRevenue(); };
        banner->onExpanded = [this] { Report(this->callbacks.opened); };
        banner->onCollapsed = [this] { Report(this->callbacks.closed); };
    }

    // A load in flight may keep the banner alive a moment longer; it must not come back to this view.
    ~View() override {
        banner->wanted = false;
        banner->expandedAt.reset();
    }

    void Load(const BannerRequest& request) override {
        // Only the presence of the extra counts, not its value. A later request without it makes
        // the same banner plain again.
        banner->collapsible = std::ranges::any_of(
            request.extras, [](const auto& extra) { return extra.first == "collapsible"; });
        // With answers off, neither `loaded` nor `loadFailed` is called, as with a service that
        // stays silent.
        if (!sdk.settings.answers) return;

        const bool filled = sdk.settings.fills;
        // The outcome is fixed when the request is made, not when the delay ends. The weak pointer
        // lets the banner go in the meantime, and then nothing is reported.
        const auto finish = [target = std::weak_ptr(banner), filled,
                             report = filled ? callbacks.loaded : callbacks.loadFailed] {
            const auto onScreen = target.lock();
            if (!onScreen) return;
            // Counted before the report, so that a `loaded` callback asking for the height already
            // gets a non-zero count.
            if (filled) ++onScreen->adsLoaded;
            if (report) report();
        };
        sdk.thread.Post(finish, sdk.settings.loadDelay);
    }

    void Show() override { banner->wanted = true; }
    void Hide() override { banner->wanted = false; }
    float HeightInPixels() const override { return banner->adsLoaded > 0 ? sdk.house.bannerHeightPixels : 0; }

private:
    void Report(const std::function<void()>& callback) {
        // Posting an empty function would throw once the service thread called it, hence the test.
        if (callback) sdk.thread.Post(callback);
    }

    void ReportRevenue() {
        if (!callbacks.paid) return;
        // Micros are millionths, so 500 is 0.0005 dollars and 2000 is 0.002.
        const AdValue value{banner->collapsible ? kCollapsibleRevenueMicros : kPlainRevenueMicros, "USD"};
        sdk.thread.Post([paid = callbacks.paid, value] { paid(value); });
    }

    LocalMobileAdsSdk& sdk;
    const Callbacks callbacks;
    const std::shared_ptr<HouseBanner> banner;
};

LocalMobileAdsSdk::LocalMobileAdsSdk(ServiceThread& thread, HouseAds& house, const LocalAdSettings& settings)
    : thread(thread), house(house), settings(settings) {}

void LocalMobileAdsSdk::Initialize(std::function<void()> initialized) {
    if (settings.answers) thread.Post(std::move(initialized), settings.initDelay);
}

std::unique_ptr<BannerView> LocalMobileAdsSdk::CreateBannerView(const std::string& /*unit*/,
                                                                BannerView::Callbacks callbacks) {
    return std::make_unique<View>(*this, std::move(callbacks));
}

}  // namespace Services
