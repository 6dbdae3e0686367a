// All the canvases of the world: it lays them out, says what lies where, and routes the finger to them.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <optional>
#include <utility>

namespace Engine {

class Canvas;
class Graphic;
class PointerRouter;

// A graphic, with what it inherits from the nodes above it.
struct PlacedGraphic {
    Graphic* graphic;
    // In the node's own space.
    Rect rect;
    // The part of the screen in which it can show.
    Rect clip;
    float alpha;
    bool blocksRaycasts;
    float canvasScale;

    bool CatchesPresses() const;
    // Where a press reaches it, in the node's own space: its rectangle widened by its touch margin.
    Rect Reach() const;
    // Whether it covers a screen point, as far as presses are concerned.
    bool Covers(const Vec2& point) const;
};

class Interface : public System {
public:
    static Interface& Current() { return World::Current().Get<Interface>(); }

    explicit Interface(World& world);
    ~Interface() override;

    // Every enabled graphic on an active node, in drawing order.
    std::vector<PlacedGraphic> Graphics() const;
    // The graphics that catch presses at a screen point, the topmost first.
    std::vector<Graphic*> Raycast(const Vec2& point) const;
    // The node whose `PressHandler`s would hear of a press at a screen point; none when nobody would.
    Node* PressTargetAt(const Vec2& point) const;

    // The node whose `PressHandler`s heard of the press that the finger holds; none once it lifts.
    Node* Pressed() const;

    // To be called just before something moves the interface under a finger that has not moved, as a
    // safe area does when a banner comes or goes. For a moment after, a press on a backdrop goes to what
    // the player saw under the finger.
    void NoteRefit();
    // What caught presses at a screen point before the latest refit, with the screen rectangle in which it
    // did, while that refit is recent and the graphic is still shown; none otherwise.
    std::optional<std::pair<Graphic*, Rect>> AimedBeforeRefit(const Vec2& point) const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Run(Phase phase) override;

private:
    struct Reach {
        Ref<Graphic> graphic;
        Rect area;
    };

    std::vector<Canvas*> canvases;
    // What caught presses where before a run of refits began, topmost first, and when the run last refitted.
    std::vector<Reach> beforeRefit;
    double refitAt = -kInfinity;
    std::unique_ptr<PointerRouter> router;
};

}  // namespace Engine
