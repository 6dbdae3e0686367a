// Hides, from the eye and from the pointer, whatever its descendants have outside its upright rectangle.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class ClipMask : public Component {};

}  // namespace Engine
