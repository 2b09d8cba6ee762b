// Plays clips.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Plays one clip of its own and any number of overlapping one-shots. Volume, pitch and mute apply to all of
/// them at once, also to those already sounding. A source that is switched off falls silent.
class AudioSource final : public Component {
public:
    /// Starts the source's own clip from its beginning.
    void Play();
    /// A null clip plays nothing.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return _clip; }
    void SetClip(Asset<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed of playing: 2 is an octave up, and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    ENGINE_FIELDS_AFTER(Component, _clip, _volume, _pitch, _mute, _loop, _playOnAwake)

private:
    struct Sound {
        std::uint64_t Voice = 0;
        float VolumeScale = 1;
        double EndTime = 0; ///< On the audio clock.
        bool IsOneShot = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin(const Asset<AudioClip>& clip, float volumeScale, bool isOneShot);
    void AdjustVoices() const;
    float Gain(float volumeScale) const;
    float Speed() const;

    Asset<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _loop = false;
    /// Plays its own clip whenever it is switched on.
    bool _playOnAwake = false;
    std::vector<Sound> _sounds;
};

} // namespace engine
