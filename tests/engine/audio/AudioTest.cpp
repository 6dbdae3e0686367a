/*
 * Checks sound sources without a sound card and by measuring what the mixer puts out. Record has
 * SDL write the sound to a file in place of a device, and NextPeak waits for fresh samples there
 * and returns the loudest. A test therefore calls Record first, makes a change, steps the world
 * where the change needs it, and then measures.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "support/Awaiting.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using namespace Engine;
using testing::HasSubstr;

// The driver is chosen through the process environment, which outlives a test, so the destructor
// clears it for the tests that follow.
class Audio : public Testing::TestWorld {
protected:
    ~Audio() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& Source(const std::string& fields) {
        return Build("components: {AudioSource: {" + fields + "}}").Require<AudioSource>();
    }

    // Opens a device that writes what it plays to a file, faster than it would be heard.
    void Record() {
        recording = extraContent.Path() / "recording.raw";
        // SDL looks at these variables when audio is opened, so they are set before the device is
        // asked for.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        ASSERT_TRUE(world.Get<AudioDevice>().IsOpen());
    }

    // Opening at the end makes the position the file's size. It is -1 while the file cannot be
    // opened.
    std::streamoff RecordedBytes() const { return std::ifstream(recording, std::ios::ate).tellg(); }

    // The loudest sample of the next half second, after what is already on its way to the file.
    float NextPeak() const {
        // Bytes skipped because they may have been mixed before the latest change; counting them
        // would report the old loudness.
        constexpr std::streamoff kOnItsWay = 32768;
        std::vector<float> samples(44100);
        const std::streamoff size = samples.size() * sizeof(float);
        const std::streamoff start = RecordedBytes() + kOnItsWay;
        // The wait yields without stepping the world, so whatever is measured comes from the state
        // the test left. It needs 44100 * 4 = 176400 bytes beyond the skipped ones and gives up
        // after 60 real seconds.
        EXPECT_TRUE(Testing::StepWithin(
            Testing::Awaiting::RealSeconds("half a second more of the recording", 60),
            [&] { return RecordedBytes() >= start + size; }, [] { std::this_thread::yield(); }));
        std::ifstream(recording, std::ios::binary)
            .seekg(start)
            .read(reinterpret_cast<char*>(samples.data()), size);
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::string recording;
};

// Game time is stopped by the scale of 0, yet the source must end with its clip. It is checked
// 0.05 s before the end and 0.05 s after it, while the looping one goes on.
TEST_F(Audio, WithoutASoundCardASourcePlaysForItsClipsLengthOfRealTime) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(world.Get<AudioDevice>().IsOpen());
    Time::SetScale(0);
    AudioSource& once = Source("clip: audio/explosion, playOnEnable: true");
    AudioSource& looping = Source("clip: audio/coin, loop: true");
    EXPECT_FALSE(looping.IsPlaying());
    looping.Play();
    StepSeconds(static_cast<float>(once.clip->Duration()) - 0.05f);
    EXPECT_TRUE(once.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    // Play on an inactive node has no effect.
    looping.GetNode().SetActive(false);
    looping.Play();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(Audio, AMalformedFileIsRefusedByName) {
    const std::string good = world.GetContent().ReadFile("audio/explosion.ogg");
    std::string flipped = good;
    // One changed bit leaves the file's length and structure alone; the checksum that Ogg keeps
    // per page is what gives it away.
    flipped[good.size() / 2] ^= 1;
    // The page case cuts just before the last page, so what is left consists of whole pages and
    // lacks merely the end of the stream.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"empty", "", "not an Ogg"},
        {"text", "not a sound at all, although long enough for a header", "not an Ogg"},
        {"header", good.substr(0, 20), "cut short"},
        {"page", good.substr(0, good.rfind("OggS")), "cut short"},
        {"byte", good.substr(0, good.size() - 1), "cut short"},
        {"flipped", flipped, "damaged"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        extraContent.Write(name + ".ogg", bytes);
        EXPECT_THAT(Refusal("components: {AudioSource: {clip: " + name + "}}"),
                    testing::AllOf(HasSubstr(name + ".ogg"), HasSubstr(fault)));
    }
}

// Going from volume 0.5 to 0.1 should leave a fifth of the peak, so a third is a generous bound.
// Pause and destruction must give exact silence, and the latter also keeps one clip out of the
// next one's measurement.
TEST_F(Audio, EffectsAndMusicFollowVolumeBackgroundAndDestruction) {
    Record();
    for (const std::string clip : {"audio/landing", "audio/music"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Source("loop: true, playOnEnable: true, volume: 0.5, clip: " + clip);
        const float loud = NextPeak();
        EXPECT_GT(loud, 0.3f);
        source.volume = 0.1f;
        Step();
        EXPECT_LT(NextPeak(), loud / 3);
        world.SetPaused(true);
        EXPECT_EQ(NextPeak(), 0);
        world.SetPaused(false);
        EXPECT_GT(NextPeak(), 0.03f);
        source.GetNode().Destroy();
        Step();
        EXPECT_EQ(NextPeak(), 0);
    }
}

TEST_F(Audio, EveryClipAtOnceDecodesAndDoesNotClip) {
    Record();
    for (const auto& clip : world.GetContent().LoadAll<AudioClip>("audio")) {
        Source("loop: true, playOnEnable: true, clip: " + clip->AssetPath());
    }
    // Being near the ceiling says two things: the sum was loud enough to need limiting, and the
    // limiter held it there.
    EXPECT_NEAR(NextPeak(), Limiter::kCeiling, 0.01f);
}

}  // namespace
