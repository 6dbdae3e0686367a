// Makes everything that moves known to content: paths, models, animators and virtual cameras.
#pragma once

namespace Engine {

class Registry;

void RegisterMotion(Registry& registry);

}  // namespace Engine
