/*
 * Sets the slider each frame to the covered part of the route's total, so 30 of 120 gives a value
 * of 0.25.
 */
#include "game/ui/MapProgress.h"

#include "engine/ui/Slider.h"
#include "game/character/Character.h"
#include "game/level/ActionController.h"
#include "game/level/PlayZone.h"

namespace Game {

void MapProgress::OnCreate() {
    slider = &GetNode().Require<Slider>();
}

void MapProgress::OnUpdate() {
    const ActionController& route = *Player().actionController;
    slider->SetValue(InverseLerp(0, route.totalDistance, route.currentDistance));
}

}  // namespace Game
