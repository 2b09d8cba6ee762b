// A sound, decoded and ready to play.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Reads sounds/NAME.wav, which holds 16-bit samples in mono or stereo.
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& name);

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
        : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

    const std::string& Name() const { return _name; }
    /// The channels take turns.
    std::span<const std::int16_t> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    /// Samples per second.
    int Frequency() const { return _frequency; }
    /// In seconds.
    float Length() const {
        return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _frequency);
    }

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _frequency;
};

} // namespace engine
