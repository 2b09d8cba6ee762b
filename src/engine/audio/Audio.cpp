// Choosing the output.
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace engine {

Audio::Audio() = default;

// Defined here, where Mixer is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
Audio::~Audio() = default;

void Audio::SetOutput(AudioOutput output) {
    // The old mixer goes first, because its destructor leaves no OpenAL context current and would
    // otherwise undo the new mixer's.
    _mixer.reset();
    if (output != AudioOutput::Silent) {
        _mixer = output == AudioOutput::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback();
        if (!_mixer) {
            Logger("Audio").Info("There is no sound device: playing in silence");
        }
    }
    // Any output but Silent therefore implies a mixer, which SetPaused and Render rely on when
    // they use it unchecked.
    _output = _mixer ? output : AudioOutput::Silent;
}

void Audio::SetPaused(bool isPaused) {
    if (_output == AudioOutput::Device) {
        _mixer->SetPaused(isPaused);
    }
}

double Audio::DspTime() const {
    return Time::UnscaledNow();
}

std::vector<float> Audio::Render(float seconds) {
    if (_output != AudioOutput::Loopback) {
        throw Error("Only a loopback output can be rendered");
    }
    // Part of a sample is dropped.
    return _mixer->Render(static_cast<int>(seconds * Mixer::LoopbackFrequency));
}

} // namespace engine
