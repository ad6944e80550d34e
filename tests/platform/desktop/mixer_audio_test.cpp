/*
 * Plays looping sources through the mixer on SDL's dummy driver, so no sound device is needed. The
 * fixture installs the output before a test creates its sources, and IsPlaying then tells which
 * voice kept its channel.
 */
#include "platform/desktop/mixer_audio.h"

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

#include <cstdlib>

namespace Testing {
namespace {

using namespace Engine;

class MixerAudioTest : public EngineTest {
protected:
    MixerAudioTest() {
        // SDL reads this variable when its audio starts, so it must be set before the mixer is
        // installed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioOutput::Install<Platform::MixerAudio>();
    }

    static AudioSource& Music(std::string clip) {
        AudioSource& source = Object::Create("Speaker").Add<AudioSource>(std::move(clip));
        source.loop = true;
        return source;
    }
};

TEST_F(MixerAudioTest, StoppingOneVoiceLeavesTheOthers) {
    AudioSource& first = Music("Sounds/laser");
    AudioSource& second = Music("Sounds/laser");
    first.Play();
    second.Play();
    first.Stop();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(MixerAudioTest, AFloodOfSoundsNeverTakesTheMusicsChannel) {
    AudioSource& music = Music("Sounds/laser");
    music.Play();
    // These loop too and never end by themselves, so two hundred of them compete for channels at
    // once.
    for (int count = 0; count < 200; ++count) Music("Sounds/canon").Play();
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MixerAudioTest, AMissingClipIsReportedOnceAndStaysSilent) {
    AudioSource& source = Music("Sounds/none");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("missing sound: Sounds/none"));
}

} // namespace
} // namespace Testing
