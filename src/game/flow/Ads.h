// The game's way to the advertisement layer. A scene that is opened without the boot scene has no such layer,
// and plays as if no advertisement were ever ready.
#pragma once

#include "game/Prelude.h"

namespace Game::Ads {

using Callback = std::function<void()>;

// `onShowed` comes once the attempt is over, whether or not anything was shown; `onReward` only when the
// reward is earned. Neither comes after `owner` is gone.
void ShowInterstitial(const std::string& placement, Object& owner, Callback onShowed = {});
void ShowRewarded(const std::string& placement, Object& owner, Callback onReward, Callback onShowed = {});

void ShowAppOpen(const std::string& placement);
// For when the game is about to leave the foreground of its own accord.
void BlockAppOpen();
void ShowCollapsibleBanner();

}  // namespace Game::Ads
