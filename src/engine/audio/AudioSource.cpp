// Keeping track of a source's sounds.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <limits>

namespace engine {

ENGINE_COMPONENT(AudioSource);

namespace {

// A floor for the pitch, so that one of zero or below still plays, very slowly, and the divisions
// by Speed() never meet a zero.
constexpr float SlowestSpeed = 0.01F;

double Now() {
    return Engine::Get<Audio>().DspTime();
}

} // namespace

// At most one sound in the list is not a one-shot. The one before is stopped and removed even when
// Begin then declines to start another.
void AudioSource::Play() {
    const auto own = std::ranges::find(_sounds, false, &Sound::IsOneShot);
    if (own != _sounds.end()) {
        if (const auto& mixer = Engine::Get<Audio>()._mixer) {
            mixer->Stop(own->Voice);
        }
        _sounds.erase(own);
    }
    Begin(_clip, 1, false);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    Begin(clip, volumeScale, true);
}

void AudioSource::Stop() {
    // A sound that is over by the clock may still have its tail in the sound card's buffer: let that ring.
    if (const auto& mixer = Engine::Get<Audio>()._mixer) {
        for (const Sound& sound : _sounds) {
            if (sound.EndTime > Now()) {
                mixer->Stop(sound.Voice);
            }
        }
    }
    _sounds.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_sounds, [](const Sound& sound) { return sound.EndTime > Now(); });
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    AdjustVoices();
}

// The time left is stretched by the ratio of the speeds: with 4 seconds to go at speed 1, a pitch
// of 2 leaves 4 * 1 / 2 = 2. A looping sound's infinite end stays infinite. The old speed has to
// be read before the pitch changes.
void AudioSource::SetPitch(float pitch) {
    const float speedBefore = Speed();
    _pitch = pitch;
    for (Sound& sound : _sounds) {
        sound.EndTime = Now() + (sound.EndTime - Now()) * speedBefore / Speed();
    }
    AdjustVoices();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AdjustVoices();
}

void AudioSource::OnEnable() {
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Begin(const Asset<AudioClip>& clip, float volumeScale, bool isOneShot) {
    if (!clip || !Enabled() || !gameObject().ActiveInHierarchy()) {
        return;
    }
    // Sounds that have run out stay in the list until something starts or the source is stopped,
    // so every reader compares EndTime with the clock.
    std::erase_if(_sounds, [](const Sound& sound) { return sound.EndTime <= Now(); });

    const bool loops = _loop && !isOneShot;
    const auto& mixer = Engine::Get<Audio>()._mixer;
    // Without a mixer the sound is still recorded, as voice 0, so IsPlaying answers the same in
    // silence.
    _sounds.push_back(
        {.Voice = mixer ? mixer->Start(clip, Gain(volumeScale), Speed(), loops) : 0,
         .VolumeScale = volumeScale,
         .EndTime = loops ? std::numeric_limits<double>::infinity() : Now() + clip->Length() / Speed(),
         .IsOneShot = isOneShot});
}

void AudioSource::AdjustVoices() const {
    if (const auto& mixer = Engine::Get<Audio>()._mixer) {
        for (const Sound& sound : _sounds) {
            mixer->Adjust(sound.Voice, Gain(sound.VolumeScale), Speed());
        }
    }
}

float AudioSource::Gain(float volumeScale) const {
    return _mute ? 0 : std::clamp(_volume * volumeScale, 0.0F, 1.0F);
}

float AudioSource::Speed() const {
    return std::max(_pitch, SlowestSpeed);
}

} // namespace engine
