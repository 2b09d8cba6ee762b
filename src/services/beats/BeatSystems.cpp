// Raising the beat events.
#include "services/beats/BeatSystems.h"

#include "services/beats/BeatCounters.h"

namespace Tolvane {

// Polls the counters of the Audio context and turns due beats into flags on that context. Each
// system reads the clock once before its loop, so that the counters of one pass are judged at the
// same moment. The counters must have been initialised, as their periods start at zero.
BeatCounterSystem::BeatCounterSystem(Contexts& contexts)
    : System(contexts), _counters(contexts.audio.GetGroup(AudioMatcher::BeatCounter())) {}

void BeatCounterSystem::Execute() {
    const float now = AudioClock();
    for (const AudioEntity entity : _counters) {
        BeatCounter& counter = *entity.beatCounter().value;
        // A true result also moves the counter on, so it is asked just once a pass; asking again
        // could use up a further beat.
        if (counter.CheckBeat(now)) {
            Raise(counter);
        }
    }
}

void BeatCounterSystem::Raise(const BeatCounter& counter) {
    switch (counter.BeatType) {
    case BeatType::OffBeat:
        return _contexts.audio.isOffBeat(true);
    case BeatType::OnBeat:
        return _contexts.audio.isOnBeat(true);
    case BeatType::UpBeat:
        return _contexts.audio.isUpBeat(true);
    case BeatType::DownBeat:
        return _contexts.audio.isDownBeat(true);
    }
}

PatternCounterSystem::PatternCounterSystem(Contexts& contexts)
    : System(contexts), _counters(contexts.audio.GetGroup(AudioMatcher::PatternCounter())) {}

void PatternCounterSystem::Execute() {
    const float now = AudioClock();
    for (const AudioEntity entity : _counters) {
        if (entity.patternCounter().value->CheckBeat(now)) {
            // One flag serves every pattern, so it does not tell which of them was due.
            _contexts.audio.isBeatPattern(true);
        }
    }
}

} // namespace Tolvane
