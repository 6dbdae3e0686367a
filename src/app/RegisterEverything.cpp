/*
 * Passes one registry to each library in turn, the engine first and the game last, so that content
 * can name the types of them all. App calls it before it loads a scene.
 */
#include "app/App.h"
#include "engine/Register.h"
#include "game/Register.h"
#include "kerfline/Register.h"
#include "outline/Register.h"
#include "quorvane/Register.h"
#include "runtime/Register.h"
#include "services/Register.h"

namespace Game {

void RegisterEverything(Engine::Registry& registry) {
    Engine::RegisterEngine(registry);
    Services::RegisterServices(registry);
    Kerfline::RegisterKerfline(registry);
    KelvoOutline::RegisterOutline(registry);
    Quorvane::RegisterQuorvane(registry);
    Zamtor::Runtime::RegisterRuntime(registry);
    RegisterGame(registry);
}

}  // namespace Game
