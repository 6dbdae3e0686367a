/*
 * Collects pointer positions into strokes, has each finished stroke recognised on a thread of its
 * own, and turns the results into actions for the player's character. AddPointToData feeds the
 * last stroke in `data`, which ends at a corner, at a pause or with the drag. OnDetectLine then
 * takes the oldest stroke out of `data` and queues a detection, and OnUpdate collects the results
 * through TakeResults. The threads work on copies, so `data`, the lines and the character are
 * touched only from the component's own calls.
 */
#include "game/blade/DrawBehaviour.h"

#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Polyline.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"

namespace Game {

using Services::Stroke;
using Services::StrokeSet;

namespace {

// A corner is a turn between the last few steps of a stroke and as many before them.
constexpr int kCornerSteps = 4;
constexpr float kCornerAngle = 45;
// Must stay above 2 * kCornerSteps, since the corner test reads back to the ninth point from the
// end.
constexpr size_t kLeastPointsForCorner = 10;

constexpr float kPauseTime = 0.05f;
constexpr size_t kLeastPointsForPause = 5;

}  // namespace

void DrawBehaviour::Describe(Schema<DrawBehaviour>& schema) {
    schema.Required("cameraTrail", &DrawBehaviour::cameraTrail)
        .Required("blade", &DrawBehaviour::blade)
        .Required("recognizer", &DrawBehaviour::recognizer)
        .Required("line", &DrawBehaviour::line)
        .Field("scoreToAccept", &DrawBehaviour::scoreToAccept)
        .Field("clearNotRecognizedLines", &DrawBehaviour::clearNotRecognizedLines)
        .Field("OnRecognize", &DrawBehaviour::OnRecognize)
        .Field("isDetect", &DrawBehaviour::isDetect);
}

void DrawBehaviour::OnStart() {
    // RealToLine supplies points as shares of the panel's rectangle, not as pixels.
    line->relative = true;
    lines = {line};
    OnRecognize.Add(*this, std::bind_front(&DrawBehaviour::OnRecognized, this));
    UpdateLines();
}

void DrawBehaviour::OnUpdate() {
    // An empty stroke does not run the timer, so after a pause has split the path, nothing more
    // happens until the finger adds a point.
    if (!data.empty() && !data.back().empty()) {
        timeDrag += Time::Delta();
        if (timeDrag >= kPauseTime) {
            timeDrag = 0;
            SplitDataAfterTime();
        }
    }
    TakeResults();
}

void DrawBehaviour::OnBeginDrag(const PointerEvent& event) {
    if (GameManager::Inst->state == GameState::Pause) GameManager::Inst->StartPlay();
    // A drag that the panel was hidden in never ended; its stroke would be recognised in place of this one.
    data.assign(1, Stroke());
    AddPointToData(event.position);
    blade->SetActive(true);
    PlaceBlade(event.position);
}

void DrawBehaviour::OnDrag(const PointerEvent& event) {
    timeDrag = 0;
    AddPointToData(event.position);
    PlaceBlade(event.position);
}

void DrawBehaviour::OnEndDrag(const PointerEvent& event) {
    // This last point can itself complete a corner. The part before the corner is then sent off
    // here, and the OnDetectLine below sends the rest.
    AddPointToData(event.position);
    Player().MinimalListAction();
    blade->SetActive(false);
    OnDetectLine();
}

void DrawBehaviour::PlaceBlade(const Vec2& position) const {
    blade->SetPosition(cameraTrail->ScreenToWorldPoint(Vec3(position, 0)));
}

void DrawBehaviour::AddPointToData(const Vec2& position) {
    if (data.empty()) data.emplace_back();
    Stroke& stroke = data.back();
    // Repeated positions would add steps of no length, which have no direction for the corner test
    // to measure.
    if (!stroke.empty() && SamePoint(stroke.back(), position)) return;
    stroke.push_back(position);
    UpdateData();
    UpdateLines();
}

void DrawBehaviour::UpdateData() {
    if (data.back().size() < kLeastPointsForCorner) return;
    const auto recent = data.back().rbegin();
    // Compares the direction of the last four steps with that of the four before. If successive
    // points give turns of 30, 50, 80 and 70 degrees, 50 and 80 raise angleDeviation, and 70
    // triggers the split.
    const float turn =
        Angle(recent[kCornerSteps] - recent[2 * kCornerSteps], recent[0] - recent[kCornerSteps]);
    // The split waits until the corner stops sharpening, which is when it lies between the two stretches.
    if (turn > kCornerAngle && turn > angleDeviation) {
        angleDeviation = turn;
    } else if (angleDeviation > kCornerAngle) {
        SplitData();
    }
}

void DrawBehaviour::SplitData() {
    angleDeviation = 0;
    Stroke& stroke = data.back();
    // The last five points, which hold the four steps after the corner, start the new stroke. A
    // stroke of 12 points is left with 7.
    Stroke afterCorner(stroke.end() - (kCornerSteps + 1), stroke.end());
    stroke.resize(stroke.size() - afterCorner.size());
    data.push_back(std::move(afterCorner));
    OnDetectLine();
}

void DrawBehaviour::SplitDataAfterTime() {
    if (data.back().size() < kLeastPointsForPause) return;
    data.emplace_back();
    OnDetectLine();
}

// Needs at least one stroke in `data`. The stroke is removed even when detection is off, so `data`
// does not pile up.
void DrawBehaviour::OnDetectLine() {
    const StrokeSet oldest{data.front()};
    ClearLines();
    if (!isDetect) return;
    // Captures the recogniser's shared pointer and the stroke by value, so the thread never
    // reaches into the panel. Several strokes can be in work at once, so Recognize must bear
    // concurrent calls.
    const auto recognize = [recognizer = recognizer, oldest] { return recognizer->Recognize(oldest, true); };
    detections.push_back({oldest, std::async(std::launch::async, recognize)});
}

// In the order of the strokes, whichever thread ends first.
void DrawBehaviour::TakeResults() {
    // A wait of zero seconds only polls, so the frame is not held up. A later stroke that is ready
    // stays queued until those before it are done.
    while (IsRecognizing() &&
           detections.front().result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Detection detection = std::move(detections.front());
        detections.erase(detections.begin());
        const Result result = detection.result.get();
        if (!result || result->score < scoreToAccept) continue;
        OnRecognized(result, detection.strokes);
        if (clearNotRecognizedLines) DrawLines(detection.strokes);
    }
}

void DrawBehaviour::OnRecognized(const Result& result, const StrokeSet& strokes) {
    // Checked again because OnRecognize can bring an empty result, and detection may have been
    // switched off while the thread was working.
    if (result && isDetect) Player().AddAction(GetActionCode(result, strokes));
}

ActionInfo DrawBehaviour::GetActionCode(const Result& result, const StrokeSet& strokes) {
    if (!result || strokes.empty() || strokes.front().empty()) return {};
    // Screen y grows upwards here. A "Diag Left" stroke from (100, 400) to (300, 200) travels
    // (200, -200) and so gives TL_to_BR. No travel along the deciding axis counts as rightwards or
    // downwards.
    const Vec2 travel = strokes.front().back() - strokes.front().front();
    const bool rightwards = travel.x >= 0;

    using enum ActionCode;
    if (result->pattern == "Horizontal") return {rightwards ? L_to_R : R_to_L};
    if (result->pattern == "Vertical") return {travel.y <= 0 ? T_to_B : B_to_T};
    if (result->pattern == "Diag Left") return {rightwards ? TL_to_BR : BR_to_TL};
    if (result->pattern == "Diag Right") return {rightwards ? BL_to_TR : TR_to_BL};
    return {};
}

void DrawBehaviour::ClearLines() {
    data.erase(data.begin());
    UpdateLines();
}

void DrawBehaviour::DrawLines(const StrokeSet& strokes) {
    // Lines are added when needed and never removed; surplus ones are merely emptied below.
    while (lines.size() < strokes.size()) {
        lines.emplace_back(Instantiate(line->GetNode(), line->GetNode().Parent()).Get<Polyline>());
    }
    for (const Ref<Polyline>& graphic : lines) graphic->points.clear();
    for (size_t i = 0; i < strokes.size(); ++i) {
        for (const Vec2& point : strokes[i]) lines[i]->points.push_back(RealToLine(point));
    }
}

Vec2 DrawBehaviour::RealToLine(const Vec2& position) const {
    const Vec3 local = GetNode().InverseTransformPoint(Vec3(position, 0));
    const Rect rect = LocalRectOf(GetNode());
    // In a rectangle from x = -100 to 100, a local x of -50 becomes 0.25.
    return {InverseLerp(rect.min.x, rect.max.x, local.x), InverseLerp(rect.min.y, rect.max.y, local.y)};
}

}  // namespace Game
