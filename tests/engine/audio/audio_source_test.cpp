/*
 * Drives one audio source and compares two records: the journal, which lists the sounds started,
 * and the platform's audio, which lists those sounding now. Frames are run between calls so that
 * clips end and delays expire.
 */
#include "engine/audio/audio_source.h"

#include "support/platform_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioSourceTest : public PlatformTest {
protected:
    Object& speaker = Object::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>("Sounds/mainGun");
};

TEST_F(AudioSourceTest, PlayingAgainRestartsItsOneVoice) {
    source.Play();
    source.Play();
    // Both starts are in the journal, but one voice is sounding: the second Play replaced the
    // first instead of joining it.
    EXPECT_THAT(journal.sounds.Take(), ElementsAre("mainGun", "mainGun"));
    EXPECT_THAT(platform.audio->Playing(), ElementsAre("mainGun"));
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopLastsUntilItsObjectIsDeactivatedOrDestroyed) {
    source.loop = true;
    source.Play();
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    speaker.SetActive(false);
    // Playing on an inactive object must stay silent, so the list below is empty for this call as
    // well as for the stopped loop.
    source.Play();
    EXPECT_THAT(platform.audio->Playing(), IsEmpty());

    speaker.SetActive(true);
    source.Play();
    speaker.DestroyNow();
    EXPECT_THAT(platform.audio->Playing(), IsEmpty());
}

TEST_F(AudioSourceTest, ADelayedStartComesOnTimeUnlessItIsCalledOff) {
    source.PlayDelayed(0.3f);
    RunSeconds(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_TRUE(source.IsPlaying());

    source.PlayDelayed(0.3f);
    // Stop also calls off a start that is still pending. The journal below therefore holds just
    // the sound from the first delay.
    source.Stop();
    RunSeconds(1);
    EXPECT_THAT(journal.sounds.Take(), ElementsAre("mainGun"));
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnce) {
    source.clip = "Sounds/none";
    source.Play();
    // The second attempt fails like the first but adds no further line to the log.
    source.Play();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("missing sound: Sounds/none"));
}

} // namespace
} // namespace Testing
