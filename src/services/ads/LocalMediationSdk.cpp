/*
 * Plays the part of a mediation SDK: requests return at once and their results arrive later
 * through the subscribed callbacks. `Load` moves a slot, a format with its unit, from empty
 * through loading to ready, and `Show` empties it again and opens a card in `HouseAds`. Reports
 * run as jobs on the service thread, so subscribers are called there and not on the caller's
 * thread. The mutex guards the stock and the subscribers, which both threads use; the banners are
 * kept outside it and belong to the main thread.
 */
#include "services/ads/LocalMediationSdk.h"

#include "services/common/ServiceThread.h"

namespace Services {
namespace {

AdInfo InfoOf(AdFormat format) {
    constexpr const char* kNetwork = "house";
    switch (format) {
        case AdFormat::AppOpen: return {kNetwork, 0.004};
        case AdFormat::Interstitial: return {kNetwork, 0.008};
        case AdFormat::Rewarded: return {kNetwork, 0.015};
        case AdFormat::Banner: break;
    }
    return {kNetwork, 0.0005};
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(ServiceThread& thread, HouseAds& house, const LocalAdSettings& settings)
    : thread(thread), house(house), settings(settings) {}

// Calls the chosen callback of every subscriber to the slot's format, on the current thread. It is
// meant for jobs that already run on the service thread; other code goes through `PostReport`.
template <class Callback, class Detail>
void LocalMediationSdk::Report(const Slot& slot, Callback Callbacks::*which, const Detail& detail) {
    std::unique_lock lock(mutex);
    // Copied so that the lock is free during the callbacks, which may themselves call `Load` or
    // `Subscribe`.
    const std::vector<Callbacks> receivers = subscribers[slot.first];
    lock.unlock();
    for (const Callbacks& receiver : receivers) {
        // A subscriber may leave out callbacks that it does not need.
        if (receiver.*which) (receiver.*which)(slot.second, detail);
    }
}

template <class Callback, class Detail>
void LocalMediationSdk::PostReport(const Slot& slot, Callback Callbacks::*which, Detail detail) {
    // Slot and detail are captured by value, because the job runs after the caller has returned.
    thread.Post([this, slot, which, detail] { Report(slot, which, detail); });
}

void LocalMediationSdk::Advance(double seconds) {
    for (auto& [unit, banner] : banners) {
        if (!banner.refreshAt || seconds < *banner.refreshAt) continue;
        // Counted from now and not from the missed moment, so a long pause leads to one refresh
        // and not to a burst. It also moves on for a hidden banner that is skipped below.
        banner.refreshAt = seconds + settings.bannerRefresh;
        // Nobody would see the new advertisement of a hidden banner that already has one.
        if (banner.onScreen->wanted || banner.onScreen->adsLoaded == 0) LoadBanner(unit, banner);
    }
}

void LocalMediationSdk::Initialize(std::function<void()> initialized) {
    if (!settings.answers) return;
    const auto finish = [this, initialized = std::move(initialized)] {
        // Set before the callback, which can thus already rely on `IsInitialized`.
        isInitialized = true;
        initialized();
    };
    thread.Post(finish, settings.initDelay);
}

bool LocalMediationSdk::IsInitialized() const {
    return isInitialized;
}

void LocalMediationSdk::Subscribe(AdFormat format, Callbacks callbacks) {
    const std::lock_guard lock(mutex);
    subscribers[format].push_back(std::move(callbacks));
}

void LocalMediationSdk::Load(AdFormat format, const std::string& unit) {
    // Leaves before the slot is marked as loading, so it can still be loaded once the SDK answers
    // again.
    if (!settings.answers) return;
    const Slot slot{format, unit};
    {
        const std::lock_guard lock(mutex);
        // A slot that is loading or ready ignores further requests, and they get no report of
        // their own.
        if (stock[slot] != Stock::Empty) return;
        stock[slot] = Stock::Loading;
    }
    // `fills` is captured at the request, so a change during the delay affects only later loads.
    const auto finish = [this, slot, filled = settings.fills] {
        {
            const std::lock_guard lock(mutex);
            // Stored before the report and with the lock released again, so that a `loaded`
            // callback finds `IsReady` true and a `loadFailed` callback can call `Load` at once.
            stock[slot] = filled ? Stock::Ready : Stock::Empty;
        }
        ReportLoad(slot, filled);
    };
    thread.Post(finish, settings.loadDelay);
}

void LocalMediationSdk::ReportLoad(const Slot& slot, bool filled) {
    if (filled) {
        Report(slot, &Callbacks::loaded, InfoOf(slot.first));
    } else {
        Report(slot, &Callbacks::loadFailed, AdError{AdErrorCode::NoFill, "No advertisement is available"});
    }
}

bool LocalMediationSdk::IsReady(AdFormat format, const std::string& unit) const {
    const std::lock_guard lock(mutex);
    // Looks the slot up without adding it, as `[]` would; an unknown slot is simply not ready.
    const auto found = stock.find({format, unit});
    return found != stock.end() && found->second == Stock::Ready;
}

// For the main thread, since it uses `HouseAds`. Failures are posted like every other result and
// never reported from within the call.
void LocalMediationSdk::Show(AdFormat format, const std::string& unit) {
    const Slot slot{format, unit};
    const auto fail = [&](AdErrorCode code, const char* message) {
        PostReport(slot, &Callbacks::displayFailed, AdError{code, message});
    };
    if (!IsReady(format, unit)) return fail(AdErrorCode::NotReady, "No advertisement is loaded");
    // Checked before the stock is emptied, so the loaded advertisement is kept for a later try.
    if (house.CurrentCard()) return fail(AdErrorCode::AlreadyShowing, "Another advertisement is showing");
    {
        const std::lock_guard lock(mutex);
        // Used up from here on, even if the display then fails; the slot needs a new `Load` either
        // way.
        stock[slot] = Stock::Empty;
    }
    if (settings.failsToDisplay) return fail(AdErrorCode::DisplayFailed, "The advertisement did not open");

    const AdInfo info = InfoOf(format);
    PostReport(slot, &Callbacks::revenuePaid, info);
    // `HouseAds` runs these two on the main thread, and posting them moves the reports to the
    // service thread.
    house.OpenCard(
        format, [this, slot, info] { PostReport(slot, &Callbacks::rewardReceived, info); },
        [this, slot, info] { PostReport(slot, &Callbacks::hidden, info); });
}

void LocalMediationSdk::CreateBanner(const std::string& unit) {
    // A second call for the same unit keeps the existing banner and starts no new load.
    if (banners.contains(unit)) return;
    Banner& banner = banners[unit];
    banner.onScreen = house.AddBanner();
    // `HouseAds` calls this when it first sees a new advertisement on a wanted banner, so revenue
    // is reported for what was shown and not for what was loaded.
    banner.onScreen->onImpression = [this, unit] {
        PostReport({AdFormat::Banner, unit}, &Callbacks::revenuePaid, InfoOf(AdFormat::Banner));
    };
    LoadBanner(unit, banner);
}

void LocalMediationSdk::LoadBanner(const std::string& unit, const Banner& banner) {
    if (!settings.answers) return;
    // The weak pointer lets the banner be destroyed during the delay; the job then ends without a
    // report.
    const auto finish = [this, unit, target = std::weak_ptr(banner.onScreen), filled = settings.fills] {
        const auto onScreen = target.lock();
        if (!onScreen) return;
        // Raised on the service thread. The next `HouseAds::Advance` notices the difference from
        // `adsSeen` on the main thread.
        if (filled) ++onScreen->adsLoaded;
        ReportLoad({AdFormat::Banner, unit}, filled);
    };
    thread.Post(finish, settings.loadDelay);
}

void LocalMediationSdk::SetBannerBackground(const std::string& unit, float r, float g, float b, float a) {
    // The check matters here and in the methods below: `[]` on an unknown unit would add a banner
    // without an `onScreen` to write to.
    if (banners.contains(unit)) banners[unit].onScreen->background = {r, g, b, a};
}

void LocalMediationSdk::StartBannerAutoRefresh(const std::string& unit) {
    // The first refresh comes one full interval after this call; until then only the load from
    // `CreateBanner` runs.
    if (banners.contains(unit)) banners[unit].refreshAt = thread.Now() + settings.bannerRefresh;
}

void LocalMediationSdk::ShowBanner(const std::string& unit) {
    // Only states the wish; the banner becomes visible once an advertisement has loaded as well.
    if (banners.contains(unit)) banners[unit].onScreen->wanted = true;
}

void LocalMediationSdk::HideBanner(const std::string& unit) {
    if (banners.contains(unit)) banners[unit].onScreen->wanted = false;
}

void LocalMediationSdk::DestroyBanner(const std::string& unit) {
    // Drops the owning pointer, upon which `HouseAds` stops showing the banner and removes its
    // expired entry in the next `Advance`.
    banners.erase(unit);
}

float LocalMediationSdk::AdaptiveBannerHeight(float /*width*/) const {
    // The same for every width, as measured for the current screen by
    // `HouseAdScreen::MeasureBanner`; 0 before the first measurement.
    return house.bannerHeightPoints;
}

}  // namespace Services
