// What every component of the game starts from: nodes, time, and the engine's names without a prefix.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {

class Animator;
class Camera;
class Collider;
class LineRenderer;
class Prefab;
class Slider;
class SplinePath;
class Text;
class TextMesh;
class VirtualCamera;
struct RaycastHit;

}  // namespace Engine

namespace Game {

using namespace Engine;

}  // namespace Game
