// The mobile-ads SDK: full-width banners anchored to the bottom of the screen, plain or collapsible.
// Called on the main thread; callbacks may arrive on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Services {

struct AdValue {
    std::int64_t micros = 0;  // Millionths of the currency's unit.
    std::string currencyCode;
};

struct BannerRequest {
    // The extra "collapsible" asks for a banner that opens enlarged until the player collapses it.
    std::vector<std::pair<std::string, std::string>> extras;
};

// A view shows its advertisement as soon as it has one, unless it was hidden. Destroying it takes it down.
class BannerView {
public:
    // Any of them may be empty.
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void()> loadFailed;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(AdValue)> paid;
    };

    virtual ~BannerView() = default;

    virtual void Load(const BannerRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Zero until an advertisement has loaded.
    virtual float HeightInPixels() const = 0;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;

    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unit,
                                                         BannerView::Callbacks callbacks) = 0;
};

}  // namespace Services
