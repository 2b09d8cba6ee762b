// Turning the audio clock into musical beats.
#include "services/beats/BeatCounters.h"

#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/scene/Engine.h"

namespace Tolvane {
namespace {

// Counts beats in samples of a clip against the audio clock. Initialize turns tempo and note
// values into periods and starts from the current time; CheckBeat converts the time it is given to
// samples, compares that with the next due point and moves the point on by one period. Both have
// to go by the same clock.
constexpr float SecondsPerMinute = 60;

float SampleRate(const engine::Asset<engine::AudioClip>& clip) {
    if (!clip) {
        throw engine::Error("A beat counter has no AudioClip");
    }
    return static_cast<float>(clip->Frequency());
}

// At 120 beats a minute a quarter note lasts 60 / (120 * 1) = 0.5 seconds and an eighth 60 / (120
// * 2) = 0.25.
float NoteSeconds(float bpm, BeatValue note) {
    return SecondsPerMinute / (bpm * BeatDecimalValues::Values.at(static_cast<std::size_t>(note)));
}

} // namespace

float AudioClock() {
    return static_cast<float>(engine::Engine::Get<engine::Audio>().DspTime());
}

void BeatCounter::Initialize(Contexts&) {
    const float sampleRate = SampleRate(AudioClip);
    _samplePeriod = NoteSeconds(Bpm, BeatValue) * sampleRate;
    _sampleOffset = 0;
    // None has the factor 0, which NoteSeconds would divide by.
    if (BeatOffset != BeatValue::None) {
        const float offset = NoteSeconds(Bpm, BeatOffset) * sampleRate;
        // At 120 beats a minute and 48000 Hz, a quarter period is 24000 samples and a sixteenth
        // offset 6000; the negative form gives 24000 - 6000 = 18000.
        _sampleOffset = NegativeBeatOffset ? _samplePeriod - offset : offset;
    }
    // Scaling waits until the offset is worked out, as the subtraction above needs the unscaled
    // period.
    _samplePeriod *= static_cast<float>(BeatScalar);
    _sampleOffset *= static_cast<float>(BeatScalar);
    _nextBeatSample = AudioClock() * sampleRate;
}

bool BeatCounter::CheckBeat(float dspTime) {
    _currentSample = SampleRate(AudioClip) * dspTime;
    if (_currentSample < _nextBeatSample + _sampleOffset) {
        return false;
    }
    // Steps from the due point and not from the current sample, so that a late frame does not
    // delay the beats after it.
    _nextBeatSample += _samplePeriod;
    return true;
}

void PatternCounter::Initialize(Contexts&) {
    const float sampleRate = SampleRate(AudioClip);
    _samplePeriods.clear();
    for (const BeatValue note : BeatValues) {
        _samplePeriods.push_back(NoteSeconds(Bpm, note) * sampleRate * static_cast<float>(BeatScalar));
    }
    _nextBeatSample = AudioClock() * sampleRate;
    _sequenceIndex = 0;
}

bool PatternCounter::CheckBeat(float dspTime) {
    _currentSample = SampleRate(AudioClip) * dspTime;
    if (_samplePeriods.empty() || _currentSample < _nextBeatSample) {
        return false;
    }
    // The note that starts now sets the wait for the next. A quarter and an eighth at 120 beats a
    // minute and 48000 Hz fall at 0, 24000, 36000 and 60000 samples after the start.
    _nextBeatSample += _samplePeriods[_sequenceIndex];
    _sequenceIndex = (_sequenceIndex + 1) % _samplePeriods.size();
    return true;
}

} // namespace Tolvane
