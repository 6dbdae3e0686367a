// Keeps the anchors of a full-screen panel clear of notches and banners, and optionally between two points
// of the 3D world. It fits the panel again whenever one of those changes.
#pragma once

#include "engine/ui/RectTransform.h"
#include "quorvane/Reference.h"

namespace Zamtor::Runtime {

class UISafeArea : public Engine::Component {
public:
    // Reads `bannerSize` again. Without a call it is read only on the first frame.
    void OnBannerSizeChanged();
    // Keep the panel below, or above, where the main camera now sees the node.
    void AlignToWorldSpaceTopTrans(const Engine::Ref<Engine::Node>& topTrans);
    void AlignToWorldSpaceBottomTrans(const Engine::Ref<Engine::Node>& bottomTrans);

    static void Describe(Engine::Schema<UISafeArea>& schema);

    // When false, the panel spans the whole width, or height, whatever the safe area.
    bool conformX = true;
    bool conformY = true;
    bool logging = false;
    bool bannerTop = false;
    bool bannerBottom = true;
    // In pixels.
    Quorvane::Vector2Reference bannerSize;

protected:
    void OnCreate() override;
    void OnStart() override { OnBannerSizeChanged(); }

private:
    void OnUpdate() override { Refresh(); }
    void Refresh();
    static Engine::Rect GetSafeArea();
    // `wasOnScreen`: whether the panel was on the screen in the frame before this one.
    void ApplySafeArea(Engine::Rect area, bool wasOnScreen);

    Engine::Ref<Engine::RectTransform> _panel;
    // Each `_last` value is the one that the latest fit used.
    Engine::Rect _lastSafeArea;
    Engine::Vec2 _lastScreenSize{};
    Engine::Vec2 _lastBannerSize{};
    Engine::Vec2 _currentBannerSize{};
    // Fractions of the screen's height.
    float _lastWorldSpaceTopSize = 1;
    float _currentWorldSpaceTopSize = 1;
    float _lastWorldSpaceBottomSize = 0;
    float _currentWorldSpaceBottomSize = 0;
    // Whether the panel was refreshed, and so on the screen, in the frame before this one.
    uint64_t _lastRefreshFrame = 0;
};

}  // namespace Zamtor::Runtime
