// Sound requests, the mute switch, music and the pool of sources.
#include "services/audio/AudioFeature.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "model/config/GameConfig.h"
#include "services/ServiceTest.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;
using engine::Resources;

// Every test starts from the same running set of systems and makes its requests through the
// context. A request does nothing by itself: it is taken up by the next Step, which Listen also
// makes.
class AudioFeatureTest : public ServiceTest {
protected:
    AudioFeatureTest() {
        // Loopback lets Render hand the mixed samples to the test, so it can measure what would be
        // heard.
        output.SetOutput(engine::AudioOutput::Loopback);
        contexts.config.SetGameConfig(Resources::Current().Require<PrefabGameConfig>("Brevanor GameConfig"));
        systems.Add<InitAudioSystem>(contexts);
        systems.Add<AudioEventSystems>(contexts);
        systems.Add<AudioFeature>(contexts);
        systems.Add<AudioCleanupSystems>(contexts);
        systems.Initialize();
    }

    /// The loudest sample of the next second, by when the clip has ended.
    float Listen() {
        // Takes up the requests made since the last frame, so a test must not need a Step of its
        // own before listening.
        Step();
        float peak = 0;
        for (const float sample : output.Render(1)) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    AudioEntity PlayOnApp() { return AppAudioContextExtenstion::CreateAppAudio(audio, clip); }
    // The source is filled in by the request itself, so a test knows which one it got before any
    // frame has run.
    Ref<AudioSource> PlayPooled() {
        Ref<AudioSource> source;
        PooledAudioContextExtenstion::CreatePooledAudio(audio, clip, source);
        return source;
    }

    engine::Audio& output = engine::Engine::Get<engine::Audio>();
    AudioContext& audio = contexts.audio;
    engine::Asset<AudioClip> clip = Resources::Current().Require<AudioClip>("Button");
};

TEST_F(AudioFeatureTest, TheFirstRequestOfAClipInAFrameWins) {
    PlayOnApp();
    const float full = Listen();
    // With a silent clip the quarter below would be near zero as well and prove nothing.
    ASSERT_GT(full, 0.1F);

    // Both requests ask for the same clip in one frame. Only the first may sound, at a quarter of
    // the peak, and the game's source keeps pitch 1 because the request for pitch 2 is dropped.
    PlayOnApp().AddVolume(0.25F);
    GameAudioContextExtenstion::CreateGameAudio(audio, clip).AddPitch(2);
    EXPECT_NEAR(Listen(), full / 4, 0.01);
    EXPECT_EQ(audio.gameAudioSource().Value->Pitch(), 1);
}

TEST_F(AudioFeatureTest, ARequestWithoutPitchUndoesAnEarlierPitch) {
    PlayOnApp().AddPitch(1.5F);
    Step();
    // Shows that the pitch did arrive, since otherwise the 1 at the end could be a value that
    // never changed.
    EXPECT_EQ(audio.appAudioSource().Value->Pitch(), 1.5F);
    PlayOnApp();
    Step();
    EXPECT_EQ(audio.appAudioSource().Value->Pitch(), 1);
}

TEST_F(AudioFeatureTest, MutingSilencesWhatPlaysAndDropsRequestsForGood) {
    PlayOnApp();
    Step();
    // The clip is already playing when the switch turns, while the pooled request comes after it,
    // so both cases are heard by one Listen.
    audio.isMuted(true);
    const Ref<AudioSource> pooled = PlayPooled();
    EXPECT_LT(Listen(), 0.001F);
    EXPECT_FALSE(pooled->gameObject().ActiveSelf());

    audio.isMuted(false);
    // Still silent: the dropped request was not kept for later. The new request below then sounds,
    // so the silence does not come from a switch that stuck.
    EXPECT_LT(Listen(), 0.001F);
    PlayOnApp();
    EXPECT_GT(Listen(), 0.1F);
}

TEST_F(AudioFeatureTest, APooledSourceIsReusedOnlyOnceItIsSilent) {
    const Ref<AudioSource> first = PlayPooled();
    Step();
    // The first source has been playing since the last Step, so the pool has to give another.
    const Ref<AudioSource> second = PlayPooled();
    EXPECT_NE(first, second);

    Step(30);
    // Of the two sources, the one made later is handed out again.
    EXPECT_EQ(PlayPooled(), second);
    Step();
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioFeatureTest, MusicStartsAndStopsAndAnAmbientSourceFollowsTheSwitch) {
    assets.Write("templates/Brook.xml",
                 R"(<Object><AudioSource/><AmbientAudioView AudioSource="."/></Object>)");
    audio.isMuted(true);
    AudioSource& source = engine::Instantiate("Brook").RequireComponent<AudioSource>();
    // The view takes over the mute as it is created, before any frame has run.
    EXPECT_TRUE(source.Mute());

    audio.isMuted(false);
    audio.ReplaceMusic(clip, source);
    Step();
    EXPECT_FALSE(source.Mute());
    EXPECT_TRUE(source.IsPlaying());

    // A null clip means no music, and the source is still named so that it can be stopped.
    audio.ReplaceMusic(nullptr, source);
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace Tolvane
