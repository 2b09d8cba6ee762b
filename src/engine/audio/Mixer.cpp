// The mixer, on OpenAL.
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int ChannelCount = 48;

// Pausing the device leaves its sources in the playing state, so their channels do not look free
// meanwhile.
bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// Without a sound card the system's sound libraries fill the terminal with complaints, and OpenAL has no
/// switch for that. Playing in silence is no error, so they are not shown.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Keeps a second descriptor for the real stderr, to be put back once the device is open. If it
    // cannot be had there would be no way back, so the device is opened without hiding anything.
    // The switch holds for the whole process while it lasts.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (standardError < 0) {
        return alcOpenDevice(nullptr);
    }
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* const device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    return device;
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    return Open(OpenDefaultDeviceQuietly(), nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    // Pairs of a name and a value, ended by 0. Mono floats match Render, which provides one float
    // for each sample asked for.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackFrequency,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it ends up owned by the mixer, or is closed here when no context can be
// made.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const int* attributes) {
    if (!device) {
        return nullptr;
    }
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::unique_ptr<Mixer>(new Mixer(device, context));
    }
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context), _channels(ChannelCount) {
    // Sources are made in the current context, so this has to come first.
    alcMakeContextCurrent(context);
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.Source);
    }
}

// Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to a
// source. Both need the context, which is released before it is destroyed, and the device closes
// last.
Mixer::~Mixer() {
    for (const Channel& channel : _channels) {
        alDeleteSources(1, &channel.Source);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

Mixer::Voice Mixer::Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) {
    auto channel = std::ranges::find_if_not(_channels, IsSounding, &Channel::Source);
    if (channel == _channels.end()) {
        // Voice numbers only grow, so the smallest is the one that started first.
        channel = std::ranges::min_element(_channels, {}, &Channel::Current);
    }

    // From here the channel's former voice is no longer found, so a source still holding that
    // number cannot stop or change the new sound. Adjust below also needs the new number in place.
    channel->Current = ++_lastVoice;
    // OpenAL does not let the buffer of a playing source be changed.
    alSourceStop(channel->Source);
    alSourcei(channel->Source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(channel->Source, AL_LOOPING, loop);
    Adjust(channel->Current, gain, pitch);
    alSourcePlay(channel->Source);
    return channel->Current;
}

void Mixer::Adjust(Voice voice, float gain, float pitch) {
    if (const Channel* channel = Find(voice)) {
        alSourcef(channel->Source, AL_GAIN, gain);
        alSourcef(channel->Source, AL_PITCH, pitch);
    }
}

void Mixer::Stop(Voice voice) {
    if (const Channel* channel = Find(voice)) {
        alSourceStop(channel->Source);
    }
}

void Mixer::SetPaused(bool paused) {
    paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
}

std::vector<float> Mixer::Render(int count) {
    std::vector<float> samples(static_cast<size_t>(count));
    alcRenderSamplesSOFT(_device, samples.data(), count);
    return samples;
}

// Channels that were never used hold 0, so voice 0 would match one of them without the check. A
// voice that has ended is still found until its channel is used again.
const Mixer::Channel* Mixer::Find(Voice voice) const {
    const auto found = std::ranges::find(_channels, voice, &Channel::Current);
    return voice == 0 || found == _channels.end() ? nullptr : &*found;
}

// Uploads a clip the first time it is played: the map puts 0 for a new key, and 0 means no buffer
// yet. The key shares ownership, so a played clip lives as long as the mixer and its address
// cannot pass to another clip.
unsigned Mixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    unsigned& buffer = _buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip->Samples().data(), static_cast<ALsizei>(clip->Samples().size_bytes()),
                     clip->Frequency());
    }
    return buffer;
}

} // namespace engine
