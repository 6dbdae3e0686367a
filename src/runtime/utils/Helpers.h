// Waits that routines can share.
#pragma once

#include "engine/scene/Routine.h"

namespace Zamtor::Runtime::Helpers {

// The same wait in game time for every call with exactly these seconds. Main thread only.
Engine::Wait& GetWaitForSeconds(float seconds);

}  // namespace Zamtor::Runtime::Helpers
