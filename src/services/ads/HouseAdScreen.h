// Shows the house advertisements on a canvas above the game's. A full-screen card holds game time and keeps
// the finger to itself; a banner takes its height out of the screen's safe area.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "services/ads/HouseAds.h"

namespace Engine {
class RectTransform;
class Text;
struct Screen;
}  // namespace Engine

namespace Services {

class HouseAdScreen final : public Engine::Component {
public:
    // Tells the house how large a plain banner is on this screen.
    static void MeasureBanner(const Engine::Screen& screen, HouseAds& house);

    void CloseCard();
    void CollapseBanner();

    static void Describe(Engine::Schema<HouseAdScreen>& schema);

private:
    void OnCreate() override;
    void OnEnable() override { ShowCard(); }
    void OnDisable() override;
    // Late, so that a card covers the frame in which it was asked for, and outlasts the tap that closes it.
    void OnLateUpdate() override;

    void ShowCard();
    void ShowBanner();
    void HoldGame(bool hold);

    Engine::Ref<Engine::Node> card;
    Engine::Ref<Engine::Text> status;
    Engine::Ref<Engine::Node> closeButton;
    Engine::Ref<Engine::Node> skipButton;
    Engine::Ref<Engine::RectTransform> banner;
    Engine::Ref<Engine::Node> strip;
    Engine::Ref<Engine::Node> expanded;

    Engine::Color ownBannerColor;
    bool isHolding = false;
    HouseAds::BannerShape shownShape = HouseAds::BannerShape::None;
    double bannerSeenAt = 0;
    float bannerHeight = 0;
};

}  // namespace Services
