/*
 * Compares the safe area, the screen, the banner and the two world limits with those of the latest
 * fit on every update, and sets the panel's anchors only when one has changed. The handlers merely
 * store new current values, and the next refresh picks them up. Banner and safe area are in pixels
 * and the world limits are fractions of the height, so the pixels are divided by the screen's size
 * before they meet.
 */
#include "runtime/ui/UISafeArea.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

#include <cmath>
#include <stdexcept>

namespace Zamtor::Runtime {

using namespace Engine;

namespace {

// A smaller change of the banner or of a limit is not worth a new layout.
constexpr float kLeastChange = 0.01f;

// The callers compare with the value of the latest fit, so a slow drift adds up until it counts.
// For the world limits, which are fractions, the threshold is a hundredth of the screen's height.
bool Differ(float a, float b) {
    return std::abs(a - b) > kLeastChange;
}

float ViewportHeightOf(const Node& node) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no camera to see " + node.Path() + " through");
    // A node seen at y 1536 on a screen 1920 high gives 0.8.
    return camera->WorldToScreenPoint(node.Position()).y / World::Current().GetScreen().Size().y;
}

}  // namespace

void UISafeArea::Describe(Schema<UISafeArea>& schema) {
    schema.Field("conformX", &UISafeArea::conformX)
        .Field("conformY", &UISafeArea::conformY)
        .Field("logging", &UISafeArea::logging)
        .Field("bannerTop", &UISafeArea::bannerTop)
        .Field("bannerBottom", &UISafeArea::bannerBottom)
        .Field("bannerSize", &UISafeArea::bannerSize)
        .Handler("OnBannerSizeChanged", &UISafeArea::OnBannerSizeChanged)
        .Handler("AlignToWorldSpaceTopTrans", &UISafeArea::AlignToWorldSpaceTopTrans)
        .Handler("AlignToWorldSpaceBottomTrans", &UISafeArea::AlignToWorldSpaceBottomTrans);
}

void UISafeArea::OnCreate() {
    _panel = GetNode().Get<RectTransform>();
    if (!_panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", GetNode().name);
        GetNode().Destroy();
    }
    // Without a panel this returns at once, so it is harmless after the Destroy above.
    Refresh();
}

void UISafeArea::OnBannerSizeChanged() {
    if (bannerTop || bannerBottom) _currentBannerSize = bannerSize.Value();
}

void UISafeArea::AlignToWorldSpaceTopTrans(const Ref<Node>& topTrans) {
    _currentWorldSpaceTopSize = ViewportHeightOf(*topTrans);
}

void UISafeArea::AlignToWorldSpaceBottomTrans(const Ref<Node>& bottomTrans) {
    _currentWorldSpaceBottomSize = ViewportHeightOf(*bottomTrans);
}

void UISafeArea::Refresh() {
    if (!_panel) return;
    const uint64_t frame = Time::Frame();
    // Stores this frame and tests the one stored before: 41 followed by 42 gives true, while a
    // gap, or a second refresh in the same frame, gives false.
    const bool wasOnScreen = std::exchange(_lastRefreshFrame, frame) + 1 == frame;
    const Rect area = GetSafeArea();
    const Vec2 screenSize = World::Current().GetScreen().Size();
    bool isDue = area != _lastSafeArea || screenSize != _lastScreenSize;
    _lastScreenSize = screenSize;

    const bool hasBannerChanged =
        Differ(_currentBannerSize.x, _lastBannerSize.x) || Differ(_currentBannerSize.y, _lastBannerSize.y);
    if ((bannerTop || bannerBottom) && hasBannerChanged) {
        _lastBannerSize = _currentBannerSize;
        isDue = true;
    }
    if (Differ(_currentWorldSpaceTopSize, _lastWorldSpaceTopSize)) {
        _lastWorldSpaceTopSize = _currentWorldSpaceTopSize;
        Log::Info("NEED TO APPLY SAFE AREA BY WORLD SPACE Top");
        isDue = true;
    }
    if (Differ(_currentWorldSpaceBottomSize, _lastWorldSpaceBottomSize)) {
        _lastWorldSpaceBottomSize = _currentWorldSpaceBottomSize;
        Log::Info("NEED TO APPLY SAFE AREA BY WORLD SPACE Bottom");
        isDue = true;
    }
    if (isDue) ApplySafeArea(area, wasOnScreen);
}

Rect UISafeArea::GetSafeArea() {
    return World::Current().GetScreen().SafeArea();
}

void UISafeArea::ApplySafeArea(Rect area, bool wasOnScreen) {
    // Kept as it came, before the conform flags widen it, because Refresh compares it with the raw
    // safe area. A widened copy could differ in every frame and cause endless fits.
    _lastSafeArea = area;
    const Vec2 screen = _lastScreenSize;
    if (!conformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
    if (!conformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};

    if (screen.x > 0 && screen.y > 0) {
        // The larger inset wins and the two are not added. On a screen 2000 high with a safe area
        // from 60 to 1900 and a bottom banner of 150, bottom is 150 and the lower anchor 0.075.
        // The upper anchor is 0.95, or 0.8 if the top world limit is 0.8.
        const float bottom = bannerBottom ? std::max(area.min.y, _lastBannerSize.y) : area.min.y;
        const float top = bannerTop ? std::min(area.max.y, screen.y - _lastBannerSize.y) : area.max.y;
        const Vec2 min(area.min.x / screen.x, std::max(bottom / screen.y, _lastWorldSpaceBottomSize));
        const Vec2 max(area.max.x / screen.x, std::min(top / screen.y, _lastWorldSpaceTopSize));
        // A negative fraction leaves the former anchors in place.
        if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) {
            // A panel that was not on the screen in the last frame moves nothing that the player saw.
            if (wasOnScreen) Interface::Current().NoteRefit();
            _panel->SetAnchors(min, max);
        }
    }
    if (logging) {
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  GetNode().name, area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
    }
}

}  // namespace Zamtor::Runtime
