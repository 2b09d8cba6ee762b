// Where the run's sound goes.
#pragma once

#include "engine/core/Lifetime.h"

#include <memory>
#include <vector>

namespace engine {

class Mixer;

enum class AudioOutput {
    Silent,
    /// The sound card, or silence if there is none.
    Device,
    /// Nowhere until Audio::Render asks for it.
    Loopback,
};

/// An engine module. What is playing follows the engine's clock and not the sound card's, so a run
/// goes the same way whatever the output.
class Audio final : public Tracked {
public:
    Audio();
    ~Audio() override;

    /// For the host, before anything plays. A run starts silent.
    void SetOutput(AudioOutput output);
    /// For the host: holds all sound while the game is in the background.
    void SetPaused(bool isPaused);

    /// The audio clock in seconds. It ignores the time scale.
    double DspTime() const;

    /// The next stretch of a loopback output, in mono.
    std::vector<float> Render(float seconds);

private:
    friend class AudioSource;

    std::unique_ptr<Mixer> _mixer;
    AudioOutput _output = AudioOutput::Silent;
};

} // namespace engine
