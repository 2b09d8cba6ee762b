// The sound card, and the voices that sound on it. Private to this folder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {

class AudioClip;

/// Only makes noise: what counts as playing is decided above it, by the engine's clock.
class Mixer {
public:
    /// Stays safe to use after its sound has ended. 0 is no voice.
    using Voice = std::uint64_t;

    static constexpr int LoopbackFrequency = 44100;

    /// Each returns null when the device cannot be opened.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Takes over the oldest voice when all are sounding.
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop);
    void Adjust(Voice voice, float gain, float pitch);
    void Stop(Voice voice);
    void SetPaused(bool paused);

    /// Mixes the next mono samples of a loopback mixer.
    std::vector<float> Render(int count);

private:
    struct Channel {
        unsigned Source = 0;
        Voice Current = 0;
    };

    Mixer(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const int* attributes);
    const Channel* Find(Voice voice) const;
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Channel> _channels;
    std::map<std::shared_ptr<const AudioClip>, unsigned> _buffers;
    Voice _lastVoice = 0;
};

} // namespace engine
