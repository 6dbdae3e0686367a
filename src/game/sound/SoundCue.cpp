/*
 * Plays its clip at its own volume through the shared sound manager, which may refuse it when
 * sound is off.
 */
#include "game/sound/SoundCue.h"

#include "engine/content/Schema.h"
#include "game/sound/SoundManager.h"

namespace Game {

void SoundCue::Describe(Schema<SoundCue>& schema) {
    schema.Required("clip", &SoundCue::clip)
        .Field("volume", &SoundCue::volume)
        .Handler("Play", &SoundCue::Play);
}

void SoundCue::Play() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(clip, volume);
}

}  // namespace Game
