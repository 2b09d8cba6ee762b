// Turning the audio clock into musical beats.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "engine/audio/AudioClip.h"

#include <array>
#include <vector>

namespace Tolvane {

class Contexts;

ENGINE_ENUM(BeatType, OffBeat, OnBeat, UpBeat, DownBeat);
ENGINE_ENUM(BeatValue, None, SixteenthBeat, SixteenthDottedBeat, EighthBeat, EighthDottedBeat, QuarterBeat,
            QuarterDottedBeat, HalfBeat, HalfDottedBeat, WholeBeat, WholeDottedBeat);

struct BeatDecimalValues {
    static constexpr float DottedBeatModifier = 1.5F;
    /// How many notes of each BeatValue go into a quarter note.
    static constexpr std::array<float, 11> Values{
        0,                                //
        4,     4 / DottedBeatModifier,    //
        2,     2 / DottedBeatModifier,    //
        1,     1 / DottedBeatModifier,    //
        0.5F,  0.5F / DottedBeatModifier, //
        0.25F, 0.25F / DottedBeatModifier,
    };
};

/// The time that the counters go by, in seconds.
float AudioClock();

/// A steady rhythm. Counts are in samples of the clip.
class BeatCounter {
public:
    /// Starts counting now.
    void Initialize(Contexts& contexts);
    /// Whether a beat is due. After a long frame it catches up by one beat a call.
    bool CheckBeat(float dspTime);

    engine::Asset<engine::AudioClip> AudioClip;
    float Bpm = 120;
    Tolvane::BeatType BeatType = Tolvane::BeatType::OnBeat;
    Tolvane::BeatValue BeatValue = Tolvane::BeatValue::QuarterBeat;
    /// Stretches both the period and the offset.
    int BeatScalar = 1;
    /// How long after each period's start the beat falls, or with NegativeBeatOffset, before its end.
    Tolvane::BeatValue BeatOffset = Tolvane::BeatValue::None;
    bool NegativeBeatOffset = false;

    ENGINE_FIELDS(AudioClip, Bpm, BeatType, BeatValue, BeatScalar, BeatOffset, NegativeBeatOffset)

private:
    float _samplePeriod = 0;
    float _sampleOffset = 0;
    float _currentSample = 0;
    float _nextBeatSample = 0;
};

/// A repeating sequence of notes. Counts are in samples of the clip.
class PatternCounter {
public:
    /// Starts counting now, from the first note.
    void Initialize(Contexts& contexts);
    /// Whether a note is due; never for an empty pattern.
    bool CheckBeat(float dspTime);

    engine::Asset<engine::AudioClip> AudioClip;
    float Bpm = 120;
    std::vector<BeatValue> BeatValues;
    int BeatScalar = 1;

    ENGINE_FIELDS(AudioClip, Bpm, BeatValues, BeatScalar)

private:
    std::vector<float> _samplePeriods;
    std::size_t _sequenceIndex = 0;
    float _currentSample = 0;
    float _nextBeatSample = 0;
};

} // namespace Tolvane
