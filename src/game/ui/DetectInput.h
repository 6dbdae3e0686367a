// Logs each press on its element, to find out where touches go.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Game {

class DetectInput : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { Log::Info("Call"); }
};

}  // namespace Game
