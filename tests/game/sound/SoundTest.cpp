/*
 * Raises game events and compares the names of the clips that start with those expected. The
 * fixture loads a scene with the sound prefab; Raise triggers an event and then collects and stops
 * whatever the effect sources are playing, so one check doesn't leak into the next. The tests
 * cover the music's volume and setting, a single manager across scene loads, full sources, tables
 * of sounds, and clips chosen by enemy type, blade or ground. Triggering an event directly,
 * without Raise, leaves its effects playing on purpose.
 */
#include "game/Register.h"
#include "game/enemy/EnemyType.h"
#include "game/flow/UserData.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlay.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class Sound : public Testing::TestWorld {
protected:
    Sound() {
        RegisterGame(world.GetRegistry());
        extraContent.Write("scenes/Stage.yaml", "children: {Sound: {base: prefabs/sound}}");
        EnterScene();
    }

    // Can be called again within a test to load the same scene a second time.
    void EnterScene() {
        world.LoadScene("Stage");
        Step();
    }

    // The effects that are playing, which it then stops.
    static Names TakeHeard() {
        Names heard;
        for (const auto& source : SoundManager::Instance->soundEffectSources) {
            // The clip is read only from a source that is playing, and names come in the order of
            // the sources, which the ElementsAre checks rely on.
            if (source->IsPlaying()) heard.push_back(source->clip->AssetName());
            source->Stop();
        }
        return heard;
    }

    static Names Raise(EventName name, const Payload& data = {}) {
        EventCenter::TriggerEvent(name, data);
        return TakeHeard();
    }

    static AudioSource& Music() { return *SoundManager::Instance->musicSource; }
};

TEST_F(Sound, MusicFollowsTheSettingAndIsLoweredDuringPlay) {
    EXPECT_TRUE(Music().IsPlaying());
    for (const EventName end : {EventName::WinLevel, EventName::LoseLevel}) {
        Raise(EventName::StartLevel);
        EXPECT_EQ(Music().volume, 0.1f);
        Raise(end);
        EXPECT_EQ(Music().volume, 0.2f);
    }
    // Ends with the music off, which the reload below depends on.
    for (const bool on : {false, true, false}) {
        UserData::Instance().musicOn = on;
        Raise(EventName::UpdateMusic);
        EXPECT_EQ(Music().IsPlaying(), on);
    }
    // The manager outlives a scene load, so it has to be destroyed for a new one to start up and
    // read the setting.
    SoundManager::Instance->GetNode().DestroyNow();
    EnterScene();
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(Sound, EnteringTheSceneAgainLeavesOneManagerAndOneTrack) {
    const SoundManager* first = SoundManager::Instance;
    // A second copy of the prefab must not answer events as well, or the jump would be heard
    // twice.
    Build("base: prefabs/sound");
    EXPECT_THAT(Raise(EventName::MainJump), ElementsAre("jump"));
    EnterScene();
    EXPECT_THAT(world.Root().GetAllInChildren<SoundManager>(Search::All), ElementsAre(first));
    // Raise has stopped the effects, so the one source still playing is the music.
    EXPECT_EQ(std::ranges::count_if(world.Root().GetAllInChildren<AudioSource>(), &AudioSource::IsPlaying),
              1);
    EXPECT_THAT(Raise(EventName::MainJump), ElementsAre("jump"));
}

TEST_F(Sound, EffectsAreDroppedWhileEverySourceIsBusyOrSoundIsOff) {
    // With two sources, the win and the jump fill both, and the landing finds none free. It is
    // dropped without cutting off the jump.
    SoundManager::Instance->soundEffectSources.resize(2);
    EventCenter::TriggerEvent(EventName::WinLevel);
    EventCenter::TriggerEvent(EventName::MainJump);
    EventCenter::TriggerEvent(EventName::Landing);
    EXPECT_EQ(SoundManager::Instance->soundEffectSources[1]->clip->AssetName(), "jump");
    // After a second the jump is over but the win is not, so the next effect takes the second
    // source and both are collected.
    StepSeconds(1);
    EXPECT_THAT(Raise(EventName::MetalBlock), ElementsAre("win", "metal_block"));

    const std::string cue = "components: {PlaySoundOnEnable: {clip: audio/explosion}}";
    // The node is gone before the check, yet its sound plays on, because it sounds from the
    // manager's sources and not from the node.
    Build(cue).DestroyNow();
    EXPECT_THAT(TakeHeard(), ElementsAre("explosion"));
    UserData::Instance().soundOn = false;
    Build(cue);
    // Collects for both the cue built just before and the jump, so neither may have started.
    EXPECT_THAT(Raise(EventName::MainJump), IsEmpty());
}

TEST_F(Sound, EachRowPlaysOnceWhileItsTableIsEnabled) {
    // All plays every clip of a row and None plays nothing. The third row gives its event as a
    // number and is heard on Dash as well. The last has no clips to choose from.
    auto& table = Build(R"(
components:
  SoundPlay:
    triggerSound:
      - {eventName: Dash, playType: All, clips: [audio/jump, audio/coin], volume: 0.3}
      - {eventName: Dash, playType: None, clips: [audio/win]}
      - {eventName: 22, playType: Random, clips: [audio/chest, audio/gift]}
      - {eventName: ShowTutorial, playType: Random}
)")
                      .Require<SoundPlay>();
    std::set<Names> outcomes;
    // Twenty rounds make it very unlikely that the random row picks the same clip throughout.
    // Switching the table off and on each time also shows that it doesn't end up listening twice.
    for (int i = 0; i < 20; ++i) {
        outcomes.insert(Raise(EventName::Dash));
        table.SetEnabled(false);
        EXPECT_THAT(Raise(EventName::Dash), IsEmpty());
        table.SetEnabled(true);
    }
    EXPECT_THAT(outcomes, ElementsAre(Names{"jump", "coin", "chest"}, Names{"jump", "coin", "gift"}));
    EXPECT_EQ(SoundManager::Instance->soundEffectSources[0]->volume, 0.3f);
    // Choosing at random from an empty list throws, and the exception reaches whoever raised the
    // event.
    EXPECT_THROW(Raise(EventName::ShowTutorial), std::out_of_range);
}

TEST_F(Sound, EnemiesHaveTheVoiceOfTheirType) {
    // The position in each string is the enemy type and the digit is the clip; a dash means
    // silence. Type 5 has enemy_death_4 and enemy_pain_1, while type 4 has enemy_death_1 and no
    // cry of pain.
    const std::string deaths = "01231450046316";
    const std::string pains = "---0-12---30-3";
    for (size_t type = 0; type < deaths.size(); ++type) {
        const Payload data(Payload::kType, static_cast<EnemyType>(type));
        EXPECT_THAT(Raise(EventName::EnemyDeath, data), ElementsAre("enemy_death_" + deaths.substr(type, 1)));
        EXPECT_EQ(Raise(EventName::EnemyPain, data),
                  pains[type] == '-' ? Names() : Names{"enemy_pain_" + pains.substr(type, 1)});
    }
    // An event without data is silent, data that lacks the type counts as type 0, and 14, one past
    // the last type, throws.
    EXPECT_THAT(Raise(EventName::EnemyDeath), IsEmpty());
    EXPECT_THAT(Raise(EventName::EnemyPain), IsEmpty());
    EXPECT_THAT(Raise(EventName::EnemyDeath, {"other", 1}), ElementsAre("enemy_death_0"));
    EXPECT_THROW(Raise(EventName::EnemyDeath, {Payload::kType, EnemyType{14}}), std::out_of_range);
}

TEST_F(Sound, TheBladeInHandAndTheGroundChooseTheClip) {
    // Ids with no entry, such as 12 and -1, fall back to slash_0 with impact_1. That is not the
    // same as blade 0, whose impact is impact_0.
    const std::tuple<int, const char*, const char*> blades[] = {
        {0, "slash_0", "impact_0"},  {6, "slash_6", "impact_2"},  {7, "slash_1", "impact_1"},
        {11, "slash_5", "impact_5"}, {12, "slash_0", "impact_1"}, {-1, "slash_0", "impact_1"},
    };
    for (const auto& [id, slash, impact] : blades) {
        UserData::Instance().tempBladeId = id;
        EXPECT_THAT(Raise(EventName::MainSlash), ElementsAre(slash));
        EXPECT_THAT(Raise(EventName::SlashImpact), ElementsAre(impact));
        EXPECT_THAT(Raise(EventName::MetalBreak), ElementsAre("metal_break"));
    }
    EXPECT_THAT(Raise(EventName::MainFoot, {Payload::kTag, std::string("Indoor")}),
                ElementsAre("step_indoor"));
    // A ground without a clip and a tag that isn't text are both ignored without an exception.
    EXPECT_THAT(Raise(EventName::MainFoot, {Payload::kTag, std::string("Lava")}), IsEmpty());
    EXPECT_THAT(Raise(EventName::MainFoot, {Payload::kTag, 2}), IsEmpty());
}

}  // namespace
