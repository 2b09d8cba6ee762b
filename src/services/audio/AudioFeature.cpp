// Sound and music.
#include "services/audio/AudioFeature.h"

#include "app/assets/Assets.h"
#include "app/storage/StoredValueSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "model/config/GameConfig.h"

#include <algorithm>

namespace Tolvane {

using engine::AudioSource;
using engine::Ref;

namespace {

// Applies the state held in the Audio context to real audio sources. The mute flag is stored and
// copied to the app and game sources, music starts or stops with the Music component, and a sound
// request becomes a one-shot on the source it names. Pooled sources are on loan through entities
// of their own, and the last system takes them back once they fall silent. The app and game
// sources have to be set before the mute flag is first applied.
class MutedUserDataSystem : public StoredValueSystem<MutedComponent> {
public:
    explicit MutedUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Audio.Muted", false) {}
};

/// Silences the two fixed sources. A pooled sound plays to its end.
class MuteAudioSystem : public ReactiveSystem<AudioEntity> {
public:
    // Listens for removal too, since unmuting takes the flag away and must also reach the sources.
    explicit MuteAudioSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AudioMatcher::Muted().AddedOrRemoved()) {}

private:
    void Execute(const Entities&) override {
        AudioContext& audio = _contexts.audio;
        audio.appAudioSource().Value->SetMute(audio.isMuted());
        audio.gameAudioSource().Value->SetMute(audio.isMuted());
    }
};

class MusicSystem : public ReactiveSystem<AudioEntity> {
public:
    explicit MusicSystem(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Music().Added()) {}

private:
    bool Filter(AudioEntity entity) const override { return entity.hasMusic(); }

    void Execute(const Entities&) override {
        const MusicComponent& music = _contexts.audio.music();
        // A Music component without a clip is a request for silence.
        if (music.AudioClip) {
            music.AudioSource->SetClip(music.AudioClip);
            music.AudioSource->Play();
        } else {
            music.AudioSource->Stop();
        }
    }
};

/// Plays each requested clip once a frame, as its first request asks.
class PlayAudioSystem : public ReactiveSystem<AudioEntity> {
public:
    explicit PlayAudioSystem(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Audio().Added()) {}

    void Initialize() override {
        // The pool calls this factory after Initialize has returned, so it refers to the contexts
        // and to no local variable.
        const auto makeSource = [&contexts = _contexts] {
            return Ref<AudioSource>(contexts.config.game().PooledAudioSource()->Instantiate<AudioSource>());
        };
        _contexts.audio.SetAudioSourcePool(std::make_shared<ecs::ObjectPool<Ref<AudioSource>>>(makeSource));
    }

private:
    // While muted, requests are dropped and not postponed, those for pooled sources included.
    bool Filter(AudioEntity entity) const override { return entity.hasAudio() && !_contexts.audio.isMuted(); }

    void Execute(const Entities& requests) override {
        // The list outlives the frame, so without this a clip played once would be skipped ever
        // after.
        _alreadyPlayed.clear();
        for (const AudioEntity request : requests) {
            const auto& [clip, source] = request.audio();
            // Clips alone are compared. If one clip is requested at volume 1 and then at 0.5 on
            // another source, the second request is skipped together with its source, volume and
            // pitch.
            if (std::ranges::find(_alreadyPlayed, clip.get()) != _alreadyPlayed.end()) {
                continue;
            }
            _alreadyPlayed.push_back(clip.get());
            source->PlayOneShot(clip, request.hasVolume() ? request.volume().Value : 1);
            // Volume goes with the one shot, but pitch belongs to the source and also bends what
            // still plays there. Falling back to 1 clears the pitch that an earlier request left
            // on a shared or reused source.
            source->SetPitch(request.hasPitch() ? request.pitch().Value : 1);
        }
    }

    std::vector<const engine::AudioClip*> _alreadyPlayed;
};

class PushPooledAudioSourceToPoolSystem : public System {
public:
    explicit PushPooledAudioSourceToPoolSystem(Contexts& contexts)
        : System(contexts), _borrowed(contexts.audio.GetGroup(AudioMatcher::PooledAudioSource())) {}

    void Execute() override {
        if (!_contexts.audio.hasAudioSourcePool()) {
            return;
        }
        // Walks a copy in the buffer, because Destroy takes entities out of the group during the
        // loop.
        for (const AudioEntity entity : _borrowed.GetEntities(_buffer)) {
            const Ref<AudioSource> source = entity.pooledAudioSource().Value;
            // A source whose request was dropped by the mute switch never starts, so it counts as
            // finished and comes back at once.
            if (!source->IsPlaying()) {
                source->gameObject().SetActive(false);
                _contexts.audio.audioSourcePool().Value->Push(source);
                // Ends the loan, so that the next pass does not push the same source a second
                // time.
                entity.Destroy();
            }
        }
    }

private:
    Group<AudioEntity> _borrowed;
    std::vector<AudioEntity> _buffer;
};

} // namespace

// MuteAudioSystem, CreateAppAudio and CreateGameAudio read these two components without a check,
// so this has to run before them.
void InitAudioSystem::Initialize() {
    _contexts.audio.SetAppAudioSource(Assets::Instantiate<AudioSource>(false, "App Audio Source"));
    _contexts.audio.SetGameAudioSource(Assets::Instantiate<AudioSource>(false, "Game Audio Source"));
}

AudioFeature::AudioFeature(Contexts& contexts) {
    Add<MutedUserDataSystem>(contexts);
    Add<MuteAudioSystem>(contexts);
    Add<MusicSystem>(contexts);
    Add<PlayAudioSystem>(contexts);
    // Comes after PlayAudioSystem, so that a source borrowed this frame is already playing when it
    // is checked. The other way round it would look idle and be taken back before its sound.
    Add<PushPooledAudioSourceToPoolSystem>(contexts);
}

} // namespace Tolvane
