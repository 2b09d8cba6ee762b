// When the counters beat.
#include "services/beats/BeatCounters.h"

#include "services/ServiceTest.h"
#include "services/beats/BeatSystems.h"

namespace Tolvane {
namespace {

class BeatCountersTest : public ServiceTest {
protected:
    /// The times of the beats in the first two seconds, in sixteenths of a second.
    template <class Counter>
    std::vector<int> Beats(Counter counter) {
        // The counter is passed by value, so the clip and the beats counted so far stay in this
        // copy. A test can change one setting on its own counter and measure again from zero.
        counter.AudioClip = clip;
        counter.Initialize(contexts);
        std::vector<int> beats;
        for (int tick = 0; tick < 32; ++tick) {
            if (counter.CheckBeat(static_cast<float>(tick) / 16)) {
                beats.push_back(tick);
            }
        }
        return beats;
    }

    // The clip needs no samples, since CheckBeat is given the time.
    engine::Asset<engine::AudioClip> clip =
        std::make_shared<engine::AudioClip>("", std::vector<std::int16_t>(), 1, 44100);
};

using testing::ElementsAre;

TEST_F(BeatCountersTest, NoteOffsetAndScalarSetTheRhythm) {
    BeatCounter counter;
    EXPECT_THAT(Beats(counter), ElementsAre(0, 8, 16, 24));
    // A quarter is 8 ticks, so a sixteenth moves each beat by 2.
    counter.BeatOffset = BeatValue::SixteenthBeat;
    EXPECT_THAT(Beats(counter), ElementsAre(2, 10, 18, 26));
    counter.NegativeBeatOffset = true;
    // The scalar stretches both the spacing and the offset: beats lie 16 ticks apart and come 4
    // early, so at 16 - 4 = 12 and at 28.
    counter.BeatScalar = 2;
    EXPECT_THAT(Beats(counter), ElementsAre(12, 28));
}

TEST_F(BeatCountersTest, APatternRepeats) {
    PatternCounter pattern;
    EXPECT_THAT(Beats(pattern), ElementsAre());
    pattern.BeatValues = {BeatValue::QuarterDottedBeat, BeatValue::EighthBeat, BeatValue::EighthBeat};
    // The values last 12, 4 and 4 ticks, 20 together. The beat at 20 therefore opens the repeat,
    // whose next one, at 32, falls just outside the two seconds.
    EXPECT_THAT(Beats(pattern), ElementsAre(0, 12, 16, 20));
}

TEST_F(BeatCountersTest, EachBeatRaisesItsFlagForOneFrame) {
    const auto counter = std::make_shared<BeatCounter>();
    counter->AudioClip = clip;
    counter->BeatType = BeatType::UpBeat;
    counter->Initialize(contexts);
    contexts.audio.CreateEntity().AddBeatCounter(counter);
    BeatCounterSystem counting(contexts);
    systems.Add<AudioCleanupSystems>(contexts);

    int upBeats = 0;
    for (int frame = 0; frame < 70; ++frame) {
        counting.Execute();
        // Read between Execute, which raises the flag, and Step, whose cleanup lowers it. A flag
        // left standing would be counted again on later frames and push the sum above 3.
        upBeats += contexts.audio.isUpBeat();
        Step();
    }
    EXPECT_EQ(upBeats, 3);
}

} // namespace
} // namespace Tolvane
