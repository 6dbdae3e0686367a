/*
 * Turns the node a share of the remaining way towards the player on each update, so it slows as it
 * lines up, and leaves out differences in height.
 */
#include "game/enemy/RotateToPlayer.h"

#include "game/character/Character.h"
#include "game/level/PlayZone.h"

namespace Game {

namespace {

constexpr float kTurnRate = 3;

}  // namespace

void RotateToPlayer::OnUpdate() {
    Node& node = GetNode();
    const Quat facing = LookRotation(Horizontal(Player().GetNode().Position() - node.Position()));
    node.SetRotation(Slerp(node.Rotation(), facing, Time::Delta() * kTurnRate));
}

}  // namespace Game
