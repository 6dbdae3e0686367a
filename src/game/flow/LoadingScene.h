// The boot scene: loads the player's record, and reads the game scene behind a loading bar.
#pragma once

#include "game/Prelude.h"

namespace Game {

class LoadingScene : public Component {
public:
    static void Describe(Schema<LoadingScene>& schema);

    // The response to the advertisement layer's report that it is initialised.
    void OnAdInitDone();

    Ref<Slider> loadingBar;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Load();
    bool WaitsForAds(float elapsedTime) const;
    // Leaving without the advertisement layer's report: banners start whenever it comes.
    void HandOverBanners() const;

    bool isLoadedAd = false;
};

}  // namespace Game
