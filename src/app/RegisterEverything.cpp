#include "app/App.h"
#include "engine/Register.h"
#include "kerfline/Register.h"
#include "outline/Register.h"
#include "quorvane/Register.h"
#include "runtime/ui/Register.h"

namespace Game {

void RegisterEverything(Engine::Registry& registry) {
    Engine::RegisterEngine(registry);
    Kerfline::RegisterKerfline(registry);
    KelvoOutline::RegisterOutline(registry);
    Quorvane::RegisterQuorvane(registry);
    Zamtor::Runtime::RegisterUiKit(registry);
}

}  // namespace Game
