// Sound, heard through the loopback output.
#include "engine/audio/Audio.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Plays a synthesized sine through an AudioSource and judges the result by measurement. Tone makes
// the clip, and Listen renders the mixer's output and reduces it to a peak and a frequency, so
// checks compare numbers rather than stored sound. Listen needs the loopback output chosen first;
// the clock test never listens and only advances engine time.
class AudioTest : public EngineTest {
protected:
    /// One second of 440 Hz at a quarter of full scale.
    static Asset<AudioClip> Tone() {
        // As many mono samples as the rate make exactly one second, which the timings below rely
        // on.
        constexpr int Frequency = 22050;
        std::vector<std::int16_t> samples(Frequency);
        for (int i = 0; i < Frequency; ++i) {
            samples[i] =
                static_cast<std::int16_t>(8192 * std::sin(2 * std::numbers::pi * 440 * i / Frequency));
        }
        return std::make_shared<AudioClip>("Tone", samples, 1, Frequency);
    }

    struct Heard {
        float Peak = 0;
        int Hertz = 0;
    };

    /// A tenth of a second, after the mixer has faded to its new settings.
    Heard Listen() {
        audio.Render(0.03F);
        Heard heard;
        float previous = 0;
        for (float sample : audio.Render(0.1F)) {
            heard.Peak = std::max(heard.Peak, sample);
            // Counts upward zero crossings, one per cycle. A tenth of a second holds 44 cycles of
            // 440 Hz, and 44 * 10 gives 440, so the tolerance of 10 is one crossing.
            heard.Hertz += previous < 0 && sample >= 0 ? 10 : 0;
            previous = sample;
        }
        return heard;
    }

    Audio& audio = Engine::Get<Audio>();
    AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesPitchAndMute) {
    audio.SetOutput(AudioOutput::Loopback);
    source.PlayOneShot(Tone(), 0.5F);
    const Heard half = Listen();
    EXPECT_GT(half.Peak, 0.05F);
    EXPECT_NEAR(half.Hertz, 440, 10);

    source.Stop();
    source.PlayOneShot(Tone());
    source.PlayOneShot(Tone());
    // Two shots at full volume against one at half: 2 / 0.5 = 4. The Stop above keeps the first
    // shot out of the sum.
    EXPECT_NEAR(Listen().Peak, 4 * half.Peak, 0.01F);

    source.SetPitch(2);
    EXPECT_NEAR(Listen().Hertz, 880, 10);
    source.SetMute(true);
    EXPECT_LT(Listen().Peak, 0.001F);
    source.SetMute(false);
    EXPECT_GT(Listen().Peak, half.Peak);
    source.gameObject().SetActive(false);
    EXPECT_LT(Listen().Peak, 0.001F);
}

TEST_F(AudioTest, PlayingFollowsTheEnginesUnscaledClockEvenInSilence) {
    // With scaled time standing still, only unscaled time can bring the clip to its end.
    Time::SetTimeScale(0);
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(Tone());
    RunSeconds(0.5F);
    source.SetPitch(2);
    RunSeconds(0.2F);
    // 0.5 s at pitch 1 and 0.2 s at pitch 2 use 0.9 s of the clip; the next 0.1 s makes it 1.1 s,
    // past the end.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoadsWavFilesAndNamesADamagedOne) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at the first of which a plain C string would end.
    assets.Write("sounds/Good.wav",
                 "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
                 "data\4\0\0\0\1\0\xff\xff"sv);
    assets.Write("sounds/Bad.wav", "RIFF, but no more");

    const Asset<AudioClip> clip = Resources::Current().Require<AudioClip>("Good");
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(std::vector(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<std::int16_t>{1, -1}));
    EXPECT_ERROR(Resources::Current().Load<AudioClip>("Bad"), "sounds/Bad.wav");
}

} // namespace
} // namespace engine
