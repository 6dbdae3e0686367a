// Watches what the player's camera sees of each thing in the level: the largest share of the screen that any
// one of them takes in any frame, and every frame in which the camera's near plane lies inside one of them.
//
// The things are the enemies, the props, the checkpoints' own models, the shots and the cut pieces; not the
// scenery, not the runner's own blade or fists, and not particle effects. A thing's share of the screen is
// the share of the cells of a 27 by 48 grid over the screen whose middles its triangles cover, as the camera
// sees them: each renderer's mesh in its current pose (a skinned one baked), words and sprites as the flat
// cards that they are drawn on, with the parts of triangles behind the near plane cut off there. The camera
// is inside a thing when the rectangle of its near plane meets the box round one of its meshes (a plain
// mesh's own box turned with it, a skinned mesh's box round its bones, a card) or the world box of one of its
// enabled colliders.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <string>

namespace Playtest {

struct ViewRecord {
    float mostShare = 0;
    // What took it, and when, in frames of the play.
    std::string mostWhat;
    int nearPlaneInside = 0;
    std::string firstInside;

    // Of the marks over things (shots' and chests' arrows, rows of hearts): the larger side of the largest,
    // as a share of the phone's width; the frames in which one reached out of the screen's safe area or over
    // one of the display's widgets; and the least room, in pixels, that one left to the edge of the safe
    // area.
    float largestMark = 0;
    std::string largestMarkWhat;
    int markOffScreen = 0;
    int markOverWidget = 0;
    std::string firstMarkFault;
    float leastMarkRoom = Engine::kInfinity;
    std::string leastMarkRoomWhat;
};

class ViewWatch {
public:
    // Call after each frame of a play.
    void Look(int frame);
    const ViewRecord& Record() const { return record; }

    // The share of the camera's screen that the rectangle round a box of the world covers, the box cut at the
    // near plane.
    static float RectShareOf(const Engine::Bounds& world, const Engine::Camera& camera);
    // The share of the camera's screen that the boxes round one thing's meshes cover.
    static float BoxShareOf(Engine::Node& thing, const Engine::Camera& camera);
    // The share of the camera's screen that one thing's triangles cover.
    static float ShareOf(Engine::Node& thing, const Engine::Camera& camera);
    // Whether the camera's near plane lies inside one of its boxes.
    static bool IsAround(Engine::Node& thing, const Engine::Camera& camera);

private:
    void LookAtMarks(int frame, const Engine::Camera& camera);

    ViewRecord record;
};

}  // namespace Playtest
