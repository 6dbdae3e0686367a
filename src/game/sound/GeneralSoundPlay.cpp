/*
 * Maps an enemy's type to clip indices and plays the matching clip of the event's row. Both
 * responses go through VoiceOf but treat a missing answer differently: a death insists on a voice,
 * while pain may stay silent.
 */
#include "game/sound/GeneralSoundPlay.h"

#include "engine/content/Schema.h"
#include "game/enemy/EnemyType.h"

#include <stdexcept>

namespace Game {

namespace {

// Indices into a row's clips.
struct Voice {
    int death;
    std::optional<int> pain;
};

// Several types share a voice: Bruntle and Boss_1 both die with clip 4, but only Boss_1 has a pain
// clip. A type without a case yields no voice.
std::optional<Voice> VoiceOf(EnemyType type) {
    using enum EnemyType;
    switch (type) {
        case Grumlet_1:
        case Purrox:
        case Woofen: return Voice{.death = 0};
        case Grumlet_2:
        case Grumlet_5:
        case Yelpra: return Voice{.death = 1};
        case Grumlet_3: return Voice{.death = 2};
        case Grumlet_4:
        case Plushor: return Voice{.death = 3, .pain = 0};
        case Bruntle: return Voice{.death = 4};
        case Boss_1: return Voice{.death = 4, .pain = 1};
        case Boss_2: return Voice{.death = 5, .pain = 2};
        case Tallowen:
        case Spindra: return Voice{.death = 6, .pain = 3};
    }
    return std::nullopt;
}

}  // namespace

void GeneralSoundPlay::Describe(Schema<GeneralSoundPlay>& schema) {
    schema.Base<SoundPlay>()
        .Handler("OnPlaySoundEnemyDeath", &GeneralSoundPlay::OnPlaySoundEnemyDeath)
        .Handler("OnPlaySoundEnemyPain", &GeneralSoundPlay::OnPlaySoundEnemyPain);
}

void GeneralSoundPlay::OnPlaySoundEnemyDeath(const SoundEvent& row, const Payload& data) {
    if (data.IsNone()) return;
    const EnemyType* type = data.Find<EnemyType>(Payload::kType);
    // A payload without a type falls back to clip 0, whereas a type that VoiceOf does not know
    // throws below.
    const std::optional<Voice> voice = type ? VoiceOf(*type) : Voice{.death = 0};
    if (!voice) throw std::out_of_range("an enemy of unknown type has died");
    PlayClip(row, voice->death);
}

void GeneralSoundPlay::OnPlaySoundEnemyPain(const SoundEvent& row, const Payload& data) {
    const EnemyType* type = data.Find<EnemyType>(Payload::kType);
    const std::optional<Voice> voice = type ? VoiceOf(*type) : std::nullopt;
    if (voice && voice->pain) PlayClip(row, *voice->pain);
}

}  // namespace Game
