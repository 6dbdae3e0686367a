/*
 * Chooses which clip of a row to play: slashes and impacts look up the current blade id in one
 * table, and footsteps use the position of the ground's tag in another.
 */
#include "game/sound/MainSoundPlay.h"

#include "engine/content/Schema.h"
#include "game/flow/UserData.h"

#include <algorithm>

namespace Game {

namespace {

// Indices into a row's clips.
struct BladeSound {
    int slash;
    int impact;
};

// By blade id.
constexpr BladeSound kBladeSounds[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                       {6, 2}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
constexpr BladeSound kOtherBladeSound{0, 1};
// In the order of a footstep row's clips.
constexpr std::array<std::string_view, 4> kGroundTags{"Sand", "Grass", "Metal", "Indoor"};

// Ids 0 to 11 have entries. Id 6 slashes with clip 6 but strikes with clip 2, while id 12 or a
// negative id gets clips 0 and 1.
BladeSound SoundOfBladeInHand() {
    const int id = UserData::Instance().tempBladeId;
    return id >= 0 && id < std::ssize(kBladeSounds) ? kBladeSounds[id] : kOtherBladeSound;
}

}  // namespace

void MainSoundPlay::Describe(Schema<MainSoundPlay>& schema) {
    schema.Base<SoundPlay>()
        .Handler("OnMainSlashSound", &MainSoundPlay::OnMainSlashSound)
        .Handler("OnSlashImpact", &MainSoundPlay::OnSlashImpact)
        .Handler("OnFootStepSound", &MainSoundPlay::OnFootStepSound);
}

void MainSoundPlay::OnMainSlashSound(const SoundEvent& row, const Payload&) {
    PlayClip(row, SoundOfBladeInHand().slash);
}

void MainSoundPlay::OnSlashImpact(const SoundEvent& row, const Payload&) {
    PlayClip(row, SoundOfBladeInHand().impact);
}

// The tag order is the clip order, so "Metal" plays clip 2. A missing or unlisted tag makes no
// sound.
void MainSoundPlay::OnFootStepSound(const SoundEvent& row, const Payload& data) {
    const std::string* tag = data.Find<std::string>(Payload::kTag);
    if (!tag) return;
    const auto ground = std::ranges::find(kGroundTags, *tag);
    if (ground != kGroundTags.end()) PlayClip(row, static_cast<int>(ground - kGroundTags.begin()));
}

}  // namespace Game
