// The advertisement mediation SDK: three full-screen formats and a banner, each asked for by ad unit.
// Called on the main thread; callbacks may arrive on any thread.
#pragma once

#include <functional>
#include <string>

namespace Services {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner };

// A provider may also report codes that have no name here.
enum class AdErrorCode { Unspecified, NoFill, NotReady, AlreadyShowing, DisplayFailed };

// The code's name, or its number when it has none.
std::string ToString(AdErrorCode code);

struct AdInfo {
    std::string networkName;
    double revenue = 0;  // US dollars for one impression.
};

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

class MediationSdk {
public:
    using InfoCallback = std::function<void(std::string unit, AdInfo)>;
    using ErrorCallback = std::function<void(std::string unit, AdError)>;

    // Any of them may be empty.
    struct Callbacks {
        InfoCallback loaded;
        ErrorCallback loadFailed;
        InfoCallback revenuePaid;
        InfoCallback hidden;
        ErrorCallback displayFailed;
        InfoCallback rewardReceived;
    };

    static constexpr float kFullWidth = -1;
    static constexpr float kPointsPerInch = 160;

    virtual ~MediationSdk() = default;

    // The key is a secret: an implementation never logs it.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual bool IsInitialized() const = 0;
    // The callbacks hear of every unit of the format, for as long as the SDK lives.
    virtual void Subscribe(AdFormat format, Callbacks callbacks) = 0;

    // The full-screen formats.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // Banners sit at the bottom centre and start hidden.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackground(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    // Width and result are in density-independent points.
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace Services
