/*
 * Gathers the engine's rendering, motion, physics, audio and interface types into one registry
 * with a single call, so callers need not know the separate parts.
 */
#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/content/Registry.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    RegisterRender(registry);
    RegisterMotion(registry);
    RegisterPhysics(registry);
    RegisterAudio(registry);
    RegisterInterface(registry);
}

}  // namespace Engine
