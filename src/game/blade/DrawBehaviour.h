// A panel to draw slashes on. It splits the finger's path into strokes at corners and pauses, shows them
// as lines, and queues on the character the direction of each stroke that is recognised.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"
#include "game/blade/ActionCode.h"
#include "services/gesture/GestureRecognizer.h"

#include <future>

namespace Engine {
class Polyline;
}

namespace Game {

class DrawBehaviour : public Component, public DragHandler {
public:
    using Result = std::optional<Services::Recognition>;

    static void Describe(Schema<DrawBehaviour>& schema);

    // The pattern gives the line of the slash, and the first stroke's ends which way along it.
    static ActionInfo GetActionCode(const Result& result, const Services::StrokeSet& strokes);
    void OnRecognized(const Result& result, const Services::StrokeSet& strokes);

    // Some stroke is still with the recogniser.
    bool IsRecognizing() const { return !detections.empty(); }

    // The blade is shown during a drag, where this camera sees the finger.
    Ref<Camera> cameraTrail;
    Ref<Node> blade;
    std::shared_ptr<Services::GestureRecognizer> recognizer;
    // Draws the first stroke, and is copied for the others. It should cover the panel.
    Ref<Polyline> line;
    float scoreToAccept = 0.8f;
    // A recognised stroke is shown alone until the finger draws again.
    bool clearNotRecognizedLines = false;
    // Invoking it hands the panel a stroke that was recognised elsewhere.
    Callbacks<Result, Services::StrokeSet> OnRecognize;
    // Without it strokes are only drawn.
    bool isDetect = false;

private:
    struct Detection {
        Services::StrokeSet strokes;
        std::future<Result> result;  // joins its thread when it goes
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { detections.clear(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void PlaceBlade(const Vec2& position) const;
    void AddPointToData(const Vec2& position);
    void UpdateData();
    void SplitData();
    void SplitDataAfterTime();

    void OnDetectLine();
    void TakeResults();

    void ClearLines();
    void UpdateLines() { DrawLines(data); }
    void DrawLines(const Services::StrokeSet& strokes);
    Vec2 RealToLine(const Vec2& position) const;

    // In screen pixels, oldest first.
    Services::StrokeSet data;
    std::vector<Ref<Polyline>> lines;
    std::vector<Detection> detections;
    // The sharpest turn since the last corner, in degrees.
    float angleDeviation = 0;
    // Since the finger last moved.
    float timeDrag = 0;
};

}  // namespace Game
