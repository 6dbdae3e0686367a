// A mark that the world shows over a thing, such as a chest's arrow or an enemy's row of hearts. It keeps its
// place over the thing, but however near the camera comes it is drawn no larger than a share of the phone's
// width, it stays whole on the screen, clear of the notch and the banner, and it moves off the in-level
// display's widgets.
#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Game {

// What places a mark on the screen does so after the cameras have moved in the frame, and so sees the view
// that is drawn.
class PlacedAfterCameras {
public:
    virtual void PlaceAfterCameras() = 0;

protected:
    ~PlacedAfterCameras() = default;
    // From the enable step to the disable step.
    void StartPlacing();
    void StopPlacing();
};

class ScreenMarker : public Component, public PlacedAfterCameras {
public:
    static void Describe(Schema<ScreenMarker>& schema);

    // Between a mark and a widget or the edge of the screen, as a share of the phone's width.
    static constexpr float kGapShare = 0.015f;

    // Of the screen's phone width, for the larger side of what it draws.
    float largestShare = 0.18f;

    // Where the meshes and sprites on the node and below it are drawn, in pixels; none when a part of them is
    // behind the camera.
    static std::optional<Rect> ScreenRectOf(Node& marker, const Camera& camera);
    // Moves the node across the view, at its depth, the least way that puts what it draws whole on the
    // screen's safe area and clear of the display's widgets, with a small gap.
    static void KeepOnScreenAndClear(Node& marker, const Camera& camera);

    void PlaceAfterCameras() override;

private:
    void OnCreate() override;
    void OnEnable() override { StartPlacing(); }
    void OnDisable() override { StopPlacing(); }

    Vec3 wishedPosition{};
    Vec3 wishedScale{1};
};

}  // namespace Game
