// All the canvases of the world: it lays them out, says what lies where, and routes the finger to them.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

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

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Run(Phase phase) override;

private:
    std::vector<Canvas*> canvases;
    std::unique_ptr<PointerRouter> router;
};

}  // namespace Engine
