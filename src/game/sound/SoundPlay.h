// A table that answers the game's events with sounds, for as long as it is enabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Callbacks.h"
#include "game/flow/EventCenter.h"

namespace Game {

enum class PlayClipType { None, All, Random };
constexpr const char* EnumNames(PlayClipType) {
    return "None All Random";
}

// One row of the table.
struct SoundEvent {
    static void Describe(Schema<SoundEvent>& schema);

    EventName eventName{};
    float volume = 1;
    // What the row plays by itself, before its response.
    PlayClipType playType = PlayClipType::None;
    std::vector<std::shared_ptr<AudioClip>> clips;
    Callbacks<SoundEvent, Payload> onTrigger;
};

class SoundPlay : public Component {
public:
    static void Describe(Schema<SoundPlay>& schema);

    void OnPlaySound(EventName name, const Payload& data);
    static void PlayAllSound(const SoundEvent& row);
    static void PlayRandomSound(const SoundEvent& row);

    std::vector<SoundEvent> triggerSound;

protected:
    // Throws when the row has no such clip.
    static void PlayClip(const SoundEvent& row, int index);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<EventName> registered;
};

}  // namespace Game
