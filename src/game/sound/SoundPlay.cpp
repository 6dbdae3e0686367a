/*
 * Turns game events into sound effects by looking them up in a table of rows. Enabling registers
 * one handler for each distinct event in the table, and disabling takes the same registrations
 * back. When an event arrives, the handler walks the rows in table order, plays what each matching
 * row asks for through `SoundManager::Instance`, and then invokes that row's response.
 */
#include "game/sound/SoundPlay.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "game/sound/SoundManager.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

void SoundEvent::Describe(Schema<SoundEvent>& schema) {
    schema.Required("eventName", &SoundEvent::eventName)
        .Field("volume", &SoundEvent::volume)
        .Field("playType", &SoundEvent::playType)
        .Field("clips", &SoundEvent::clips)
        .Field("onTrigger", &SoundEvent::onTrigger);
}

void SoundPlay::Describe(Schema<SoundPlay>& schema) {
    schema.Field("triggerSound", &SoundPlay::triggerSound);
}

void SoundPlay::OnEnable() {
    // Once for each event, however many rows it has: the handler runs them all.
    for (const SoundEvent& row : triggerSound) {
        if (std::ranges::find(registered, row.eventName) != registered.end()) continue;
        registered.push_back(row.eventName);
        EventCenter::RegisterEvent<&SoundPlay::OnPlaySound>(row.eventName, *this);
    }
}

void SoundPlay::OnDisable() {
    // Goes by what was registered, not by the table, so that rows edited in the meantime cannot
    // leave a handler behind.
    for (const EventName name : registered)
        EventCenter::UnregisterEvent<&SoundPlay::OnPlaySound>(name, *this);
    registered.clear();
}

void SoundPlay::OnPlaySound(EventName name, const Payload& data) {
    for (const SoundEvent& row : triggerSound) {
        if (row.eventName != name) continue;
        switch (row.playType) {
            // A row that plays nothing still gets its response below.
            case PlayClipType::None: break;
            case PlayClipType::All: PlayAllSound(row); break;
            case PlayClipType::Random: PlayRandomSound(row); break;
            default: throw std::out_of_range("a sound row has an unknown play type");
        }
        row.onTrigger.Invoke(row, data);
    }
}

void SoundPlay::PlayAllSound(const SoundEvent& row) {
    for (const auto& clip : row.clips) SoundManager::Instance->PlaySoundEffect(clip, row.volume);
}

void SoundPlay::PlayRandomSound(const SoundEvent& row) {
    PlayClip(row, World::Current().GetRandom().Range(0, static_cast<int>(row.clips.size())));
}

void SoundPlay::PlayClip(const SoundEvent& row, int index) {
    // With three clips, 0 to 2 pass and 3 throws; in an empty row even 0 throws.
    if (index >= std::ssize(row.clips))
        throw std::out_of_range("a sound row has no clip " + std::to_string(index));
    SoundManager::Instance->PlaySoundEffect(row.clips[index], row.volume);
}

}  // namespace Game
