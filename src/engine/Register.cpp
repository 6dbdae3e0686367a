#include "engine/Register.h"

#include "engine/content/Registry.h"

namespace Engine {

void RegisterEngine([[maybe_unused]] Registry& registry) {}

}  // namespace Engine
