/*
 * Registers `AudioSource` with the registry, and an importer that builds an `AudioClip` from the
 * bytes of an .ogg file.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportClip(const AssetFile& file, Content&) {
    return std::make_shared<AudioClip>(file.bytes);
}

}  // namespace

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>();
    registry.AddImporter(".ogg", ImportClip);
}

}  // namespace Engine
