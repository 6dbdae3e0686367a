// What the mediation SDK's four formats share: their configuration, blocks, and the delivery of results.
// A result reaches the event assets and the caller one frame after the update that finds it recorded.
#pragma once

#include "engine/scene/Component.h"
#include "runtime/ad/AdResultEvents.h"
#include "services/ads/MediationSdk.h"

namespace Zamtor::Runtime {

class TAd : public Engine::Component {
public:
    using Action = std::function<void(const AdResult&)>;

    static constexpr int kDefaultMaxRetry = 999999999;
    static constexpr float kDefaultBlockDuration = 30;

    Quorvane::BoolReference adRemoved;
    Quorvane::BoolReference adDisabled;
    // Any of them may be unset.
    std::shared_ptr<AdResultGameEvent> eventLoadResult;
    std::shared_ptr<AdResultGameEvent> eventShowResult;
    std::shared_ptr<AdResultGameEvent> eventReceivedRewardResult;
    std::shared_ptr<AdResultGameEvent> eventPaidResult;
    // The other formats that make way for this one. Only banners can be hidden and shown again.
    std::vector<Engine::Ref<TAd>> HideListOnShow;
    std::vector<Engine::Ref<TAd>> BlockListOnShow;
    std::vector<Engine::Ref<TAd>> ShowAgainListOnHide;

    // Call once, when the SDK is ready. It does nothing while the format is switched off.
    void Init(const std::string& adUnitId, int maxRetry, float blockDuration);
    virtual void Load() = 0;
    // Whether a show now would reach the SDK.
    virtual bool IsReady() const = 0;

    // A full-screen format calls `onShowed` once, in a later frame, whether or not anything was shown.
    // A later show replaces the actions of one that has not been answered yet.
    virtual void Show(const std::string& placement, Action onShowed, Action onReceivedReward) = 0;
    void Show(const std::string& placement) { Show(placement, {}, {}); }
    virtual void Hide() = 0;

    virtual void ShowByOther() = 0;
    virtual void HideByOther() = 0;
    // Keeps a full-screen format from showing for its block duration, in game time. Blocks overlap.
    void BlockByOther();
    Engine::Routine Block();
    // For content to call when the ads-removed flag becomes set.
    virtual void OnAdRemoved() = 0;

    float GetRetryDuration() const;

    static void Describe(Engine::Schema<TAd>& schema);

protected:
    TAd(Services::AdFormat format, const char* formatName) : _format(format), _adFormat(formatName) {}

    static Services::MediationSdk& Sdk();
    virtual bool IsSwitchedOff() const { return adDisabled.Value() || adRemoved.Value(); }
    // The format's own callbacks. The revenue callback is added to them.
    virtual Services::MediationSdk::Callbacks MakeCallbacks() = 0;

    AdResult Succeeded(const std::string& unit, const Services::AdInfo& info) const;
    AdResult Failed(const std::string& unit, const Services::AdError& error) const;

    // Each keeps only the latest record of its kind: a second one before the delivery replaces the first.
    void RecordLoad(AdResult result);
    void RecordShow(AdResult result);
    void RecordReceivedReward(AdResult result);

    const Services::AdFormat _format;
    const char* const _adFormat;
    std::string _adUnitId;
    int _currentRetry = 0;
    int _maxRetry = kDefaultMaxRetry;
    int _blockCount = 0;
    bool _isUsed = false;
    Action _actionShowed;
    Action _actionReceivedReward;

private:
    void OnUpdate() override;
    void OnAdRevenuePaidEvent(const std::string& unit, const Services::AdInfo& info);
    Engine::Routine CompleteMethodLoad();
    Engine::Routine CompleteMethodShow();
    Engine::Routine CompleteMethodReceivedReward();
    Engine::Routine CompleteMethodPaid(AdResult result);

    float _blockDuration = kDefaultBlockDuration;
    bool _triggerLoadCallback = false;
    bool _triggerShowCallback = false;
    bool _triggerReceivedRewardCallback = false;
    AdResult _loadResult;
    AdResult _showResult;
    AdResult _receivedRewardResult;
    // Revenue is money, so each record is kept until it has been delivered.
    std::vector<AdResult> _paidResults;
};

}  // namespace Zamtor::Runtime
