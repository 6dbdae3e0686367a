// The offer, before certain levels, to fight with the hands in place of the blade.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class PowerUpLayer : public Layer {
public:
    static void Describe(Schema<PowerUpLayer>& schema);

    // Opens the offer if the level's map carries it.
    void Load();
    void Show();
    void Hide();

    void OnClickGetIt();
    void OnClickNoThanks() { Hide(); }
    void OnClickClaim();

    // Its "Gacha" state reveals the prize.
    Ref<Animator> gachaAnimator;
    // The views before and after the reward.
    Ref<Node> UIWatchVideo;
    Ref<Node> UIClaim;
    Ref<Node> btnNo;

private:
    void OnRewarded();
};

}  // namespace Game
