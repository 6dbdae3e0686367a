// Makes the audio components and the .ogg format known to content.
#pragma once

namespace Engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace Engine
