#include "game/ui/ScreenMarker.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Placement.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"

#include <algorithm>

namespace Game {

namespace {

Rect Moved(const Rect& rect, const Vec2& by) {
    return {rect.min + by, rect.max + by};
}

// The least move that takes the rectangle within `inside`; towards its lower left when it is too large.
Vec2 OntoScreen(const Rect& rect, const Rect& inside) {
    Vec2 move = glm::min(inside.max - rect.max, Vec2(0));
    move += glm::max(inside.min - (rect.min + move), Vec2(0));
    return move;
}

bool IsWithin(const Rect& rect, const Rect& inside) {
    return glm::all(glm::greaterThanEqual(rect.min, inside.min - 0.01f)) &&
           glm::all(glm::lessThanEqual(rect.max, inside.max + 0.01f));
}

// The least move that takes the rectangle within `inside` and off every widget: it is set beside one widget's
// edge across, one widget's edge up or down, or both. When there is no such place, it is only kept within.
Vec2 ClearOfWidgets(const Rect& rect, const std::vector<Rect>& widgets, float gap, const Rect& inside) {
    std::vector<float> across{0}, upOrDown{0};
    for (const Rect& widget : widgets) {
        across.insert(across.end(), {widget.min.x - gap - rect.max.x, widget.max.x + gap - rect.min.x});
        upOrDown.insert(upOrDown.end(), {widget.min.y - gap - rect.max.y, widget.max.y + gap - rect.min.y});
    }
    std::optional<Vec2> best;
    for (const float x : across) {
        for (const float y : upOrDown) {
            const Vec2 move(x, y);
            if (best && glm::length(move) >= glm::length(*best)) continue;
            const Rect moved = Moved(rect, move);
            const bool clear = std::ranges::none_of(widgets, [&](const Rect& widget) {
                return Overlap(moved, {widget.min - gap, widget.max + gap});
            });
            if (clear && IsWithin(moved, inside)) best = move;
        }
    }
    return best.value_or(Vec2(0));
}

// Places the marks of the frame once its cameras have moved. It comes into being after the interface, and so
// runs after the interface's layout, which is where the display's widgets are this frame.
class MarkPlacing : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Layout) return;
        // By index, as a placement may end another's.
        for (size_t i = 0; i < placed.size(); ++i) {
            if (placed[i]) placed[i]->PlaceAfterCameras();
        }
        std::erase(placed, nullptr);
    }

    std::vector<PlacedAfterCameras*> placed;
};

}  // namespace

void PlacedAfterCameras::StartPlacing() {
    // The interface is made first, if it is not yet, so that the placing runs after its layout.
    Interface::Current();
    World::Current().Get<MarkPlacing>().placed.push_back(this);
}

void PlacedAfterCameras::StopPlacing() {
    std::vector<PlacedAfterCameras*>& placed = World::Current().Get<MarkPlacing>().placed;
    std::ranges::replace(placed, this, nullptr);
}

void ScreenMarker::Describe(Schema<ScreenMarker>& schema) {
    schema.Field("largestShare", &ScreenMarker::largestShare);
}

std::optional<Rect> ScreenMarker::ScreenRectOf(Node& marker, const Camera& camera) {
    Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
    bool behind = false;
    const auto add = [&](const Vec3& point) {
        const Vec3 seen = camera.WorldToScreenPoint(point);
        behind = behind || seen.z <= camera.nearClip;
        rect.min = glm::min(rect.min, Vec2(seen));
        rect.max = glm::max(rect.max, Vec2(seen));
    };
    for (const MeshRenderer* renderer : marker.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh) continue;
        const Bounds& box = renderer->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner)
            add(renderer->GetNode().TransformPoint(box.Corner(corner)));
    }
    const Node& eye = camera.GetNode();
    for (const SpriteRenderer* sprite : marker.GetAllInChildren<SpriteRenderer>()) {
        if (!sprite->IsEnabled()) continue;
        const Node& node = sprite->GetNode();
        const Vec2 half = sprite->size * Vec2(node.WorldScale()) / 2.0f;
        const Vec3 across = (sprite->faceCamera ? eye.Right() : node.Right()) * half.x;
        const Vec3 up = (sprite->faceCamera ? eye.Up() : node.Up()) * half.y;
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) add(node.Position() + across * x + up * y);
        }
    }
    if (behind || rect.min.x > rect.max.x) return std::nullopt;
    return rect;
}

void ScreenMarker::KeepOnScreenAndClear(Node& marker, const Camera& camera) {
    const std::optional<Rect> rect = ScreenRectOf(marker, camera);
    const Screen& screen = World::Current().GetScreen();
    // The mark of a thing out of view stays with it.
    if (!rect || !Overlap(*rect, {Vec2(0), screen.Size()})) return;
    const float gap = kGapShare * screen.PhoneWidth();
    // Clear of the notch and the banner too.
    const Rect safe = screen.SafeArea();
    const Rect inside{safe.min + gap, safe.max - gap};
    std::vector<Rect> widgets;
    if (GameManager::Inst && GameManager::Inst->gameLayer) {
        for (const GameLayer::Area& area : GameManager::Inst->gameLayer->ShownAreas())
            widgets.push_back(area.rect);
    }

    Vec2 move = OntoScreen(*rect, inside);
    move += ClearOfWidgets(Moved(*rect, move), widgets, gap, inside);
    if (IsZero(move)) return;

    // Across the view at the mark's own depth, where a unit is this many pixels.
    const Node& eye = camera.GetNode();
    const Vec3 place = marker.Position();
    const float pixelsPerUnit = camera.PixelsPerUnitAt(place);
    if (pixelsPerUnit <= 0) return;
    marker.SetPosition(place + (eye.Right() * move.x + eye.Up() * move.y) / pixelsPerUnit);
}

void ScreenMarker::OnCreate() {
    wishedPosition = GetNode().LocalPosition();
    wishedScale = GetNode().LocalScale();
}

void ScreenMarker::PlaceAfterCameras() {
    Node& marker = GetNode();
    marker.SetLocalPosition(wishedPosition);
    marker.SetLocalScale(wishedScale);
    const Camera* camera = PlayZone::Inst && Player().camera ? Player().camera.Get() : nullptr;
    if (!camera) return;
    const std::optional<Rect> rect = ScreenRectOf(marker, *camera);
    if (!rect) return;
    // Shrinks about its own place, which stays over the thing.
    const float largest = largestShare * World::Current().GetScreen().PhoneWidth();
    const float size = std::max(rect->Size().x, rect->Size().y);
    if (size > largest) marker.SetLocalScale(wishedScale * (largest / size));
    KeepOnScreenAndClear(marker, *camera);
}

}  // namespace Game
