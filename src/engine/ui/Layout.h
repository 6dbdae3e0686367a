// Where the nodes below a canvas are. Canvases lay themselves out at the end of every frame, so only
// code that needs the result sooner calls `LayOut`.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

// The node's rectangle in its own space: its canvas's, its `RectTransform`'s or else its parent's.
Rect LocalRectOf(const Node& node);
Rect ParentRectOf(const Node& node);

// The smallest upright rectangle of the screen, in pixels, around the node as it was last laid out.
Rect ScreenRectOf(const Node& node);
Rect ScreenRectOf(const Node& node, const Rect& localRect);
// The point of the node's own space that shows at a screen position. Not finite when the node is flat.
Vec2 ScreenToLocal(const Node& node, const Vec2& point);

// Places the node and everything below it.
void LayOut(Node& node, Search search = Search::All);

}  // namespace Engine
