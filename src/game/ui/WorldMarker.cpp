/*
 * Projects the target's world position through the player's camera, once on following and again at
 * each update.
 */
#include "game/ui/WorldMarker.h"

#include "engine/render/Camera.h"
#include "game/character/Character.h"
#include "game/level/PlayZone.h"

namespace Game {

void WorldMarker::Follow(Node* node) {
    target = node;
    MoveOverTarget();
}

void WorldMarker::MoveOverTarget() {
    if (target) GetNode().SetPosition(Player().camera->WorldToScreenPoint(target->Position()));
}

}  // namespace Game
