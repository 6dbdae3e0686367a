/*
 * Keeps the enabled canvases and works out from their trees what is drawn and what a press hits.
 * `Graphics` walks the trees afresh at each call and lists the graphics from back to front;
 * `Raycast` and `NoteRefit` read that list backwards to meet the topmost first. `Run` moves the
 * pointer's events along in one phase and refreshes the canvases in another.
 */
#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

#include <ranges>

namespace Engine {

namespace {

// A player who sees the interface move needs about this long to aim again; a press that comes sooner was
// aimed at where things were.
constexpr double kRefitAimSeconds = 0.4;

// `place` comes with what the node inherits, its own rectangle included.
void CollectGraphics(const Node& node, PlacedGraphic place, std::vector<PlacedGraphic>& found) {
    // `place` is this call's own copy, so what the node changes in it reaches its descendants but
    // not its siblings.
    if (const auto* group = node.Get<AlphaGroup>(); group && group->IsEnabled()) {
        place.alpha *= Clamp01(group->alpha);
        // Once a group above has turned presses off, a group further down cannot turn them on
        // again.
        place.blocksRaycasts &= group->blocksRaycasts;
    }
    for (const auto& component : node.Components()) {
        place.graphic = dynamic_cast<Graphic*>(component.get());
        if (place.graphic && place.graphic->IsActiveAndEnabled()) found.push_back(place);
    }
    if (node.ChildCount() == 0) return;

    // Comes after the node's own graphics are collected, so a mask clips its descendants and not
    // itself. Masks within masks narrow the clip further.
    if (const auto* mask = node.Get<ClipMask>(); mask && mask->IsEnabled()) {
        place.clip = Intersection(place.clip, ScreenRectOf(node, place.rect));
    }
    // Kept aside because the loop overwrites `place.rect`, and each child has to start from the
    // parent's rectangle.
    const Rect rect = place.rect;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        // A canvas within a canvas is drawn in its own turn.
        if (!child.IsActive() || child.Get<Canvas>()) continue;
        const auto* transform = child.Get<RectTransform>();
        place.rect = transform ? transform->LocalRectIn(rect) : rect;
        CollectGraphics(child, place, found);
    }
}

}  // namespace

bool PlacedGraphic::CatchesPresses() const {
    return blocksRaycasts && graphic->raycastTarget;
}

Rect PlacedGraphic::Reach() const {
    return {rect.min - graphic->touchMargin, rect.max + graphic->touchMargin};
}

bool PlacedGraphic::Covers(const Vec2& point) const {
    // The clip is tested in screen pixels but the reach in the node's own space, so a turned
    // graphic is hit by its real outline and not by the upright box around it.
    return clip.Contains(point) && Reach().Contains(ScreenToLocal(graphic->GetNode(), point));
}

Interface::Interface(World& world) : router(std::make_unique<PointerRouter>(*this, world.Get<Input>())) {}

// Defined here, where `PointerRouter` is a complete type, as the `unique_ptr` needs to destroy it.
Interface::~Interface() = default;

std::vector<PlacedGraphic> Interface::Graphics() const {
    std::vector<Canvas*> sorted = canvases;
    // Stable, so that among canvases of equal order the one enabled last is drawn on top.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);

    const Rect screen{Vec2(0), World::Current().GetScreen().Size()};
    std::vector<PlacedGraphic> found;
    for (const Canvas* canvas : sorted) {
        CollectGraphics(canvas->GetNode(),
                        {nullptr, canvas->LocalRect(), screen, 1, true, canvas->ScaleFactor()}, found);
    }
    return found;
}

std::vector<Graphic*> Interface::Raycast(const Vec2& point) const {
    const std::vector<PlacedGraphic> all = Graphics();
    std::vector<Graphic*> hits;
    for (const PlacedGraphic& placed : std::views::reverse(all)) {
        if (placed.CatchesPresses() && placed.Covers(point)) hits.push_back(placed.graphic);
    }
    return hits;
}

Node* Interface::PressTargetAt(const Vec2& point) const {
    const std::vector<Graphic*> hits = Raycast(point);
    // Only the topmost graphic counts: when neither it nor a node above it handles presses, the
    // graphics behind it are not tried.
    return hits.empty() ? nullptr : FindHandler<PressHandler>(hits.front());
}

Node* Interface::Pressed() const {
    return router->Pressed();
}

void Interface::NoteRefit() {
    const double now = Time::RealNow();
    // A banner grows over several frames, and each step refits; the player aimed before the first.
    const bool isNewRun = now - std::exchange(refitAt, now) > kRefitAimSeconds;
    // Refits at 0, 0.3 and 0.6 seconds are one run, since each is measured from the one before,
    // and the places noted at 0 stay. The very first refit starts a run because `refitAt` begins
    // at minus infinity.
    if (!isNewRun) return;
    beforeRefit.clear();
    const std::vector<PlacedGraphic> all = Graphics();
    for (const PlacedGraphic& placed : std::views::reverse(all)) {
        if (!placed.CatchesPresses()) continue;
        beforeRefit.push_back(
            {placed.graphic,
             Intersection(placed.clip, ScreenRectOf(placed.graphic->GetNode(), placed.Reach()))});
    }
}

std::optional<std::pair<Graphic*, Rect>> Interface::AimedBeforeRefit(const Vec2& point) const {
    if (Time::RealNow() - refitAt > kRefitAimSeconds) return std::nullopt;
    for (const Reach& reach : beforeRefit) {
        if (!reach.area.Contains(point)) continue;
        // When the topmost match has gone, the search ends here, so the press does not fall
        // through to what lay behind it.
        if (!reach.graphic || !reach.graphic->IsActiveAndEnabled()) return std::nullopt;
        return std::pair(reach.graphic.Get(), reach.area);
    }
    return std::nullopt;
}

void Interface::Add(Canvas& canvas) {
    // The list holds bare pointers, so a canvas has to be removed before it is destroyed;
    // `Canvas::OnDisable` does that.
    canvases.push_back(&canvas);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Pointer) router->Route();
    if (phase == Phase::Layout) {
        for (Canvas* canvas : canvases) canvas->Refresh();
    }
}

}  // namespace Engine
