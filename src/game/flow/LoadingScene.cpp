#include "game/flow/LoadingScene.h"

#include "engine/content/Schema.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/flow/UserData.h"
#include "runtime/ad/BannerAdsManager.h"
#include "runtime/ad/MediationAdsManager.h"

namespace Game {

using Zamtor::Runtime::BannerAdsManager;
using Zamtor::Runtime::MediationAdsManager;

namespace {

constexpr int kFrameRate = 60;
constexpr float kFakeLoadingTime = 6;
// The game does not need advertisements, so it does not wait long for them.
constexpr float kLongestAdWait = 15;

}  // namespace

void LoadingScene::Describe(Schema<LoadingScene>& schema) {
    schema.Required("loadingBar", &LoadingScene::loadingBar)
        .Handler("OnAdInitDone", &LoadingScene::OnAdInitDone);
}

void LoadingScene::OnCreate() {
    World::Current().targetFrameRate = kFrameRate;
}

void LoadingScene::OnStart() {
    // The game scene may have been left while it was frozen or slowed.
    Time::SetScale(1);
    UserData::Instance().LoadData();
    StartRoutine(Load());
}

void LoadingScene::OnAdInitDone() {
    BannerAdsManager::Instance().Initialize();
    isLoadedAd = true;
}

Routine LoadingScene::Load() {
    const std::shared_ptr<SceneLoad> load = World::Current().LoadSceneInBackground("Game");
    load->AllowActivation(false);
    float elapsedTime = 0;
    while (!load->IsDone()) {
        elapsedTime += Time::Delta();
        loadingBar->SetValue(std::min(elapsedTime / kFakeLoadingTime, load->Progress()));
        if (elapsedTime >= kFakeLoadingTime && load->Progress() >= SceneLoad::kReady &&
            !WaitsForAds(elapsedTime)) {
            if (!load->ActivationAllowed()) HandOverBanners();
            load->AllowActivation(true);
        }
        co_await NextFrame();
    }
}

void LoadingScene::HandOverBanners() const {
    if (isLoadedAd) return;
    // The report may still come once this scene is gone; the banner manager outlives it and hears it then.
    MediationAdsManager& ads = MediationAdsManager::Instance();
    if (ads.adDisabled.Value() || ads.AdInitialized() || !ads.eventAdInitialized) return;
    ads.eventAdInitialized->AddListener(BannerAdsManager::Instance(), &BannerAdsManager::Initialize);
}

bool LoadingScene::WaitsForAds(float elapsedTime) const {
    if (isLoadedAd || elapsedTime >= kLongestAdWait) return false;
    // No report is coming when they are disabled, nor on a second visit to this scene.
    const MediationAdsManager& ads = MediationAdsManager::Instance();
    return !ads.adDisabled.Value() && !ads.AdInitialized();
}

}  // namespace Game
