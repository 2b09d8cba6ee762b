// Keeps an audio source that a designer has placed in step with the mute switch.
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/Contexts.h"

namespace Tolvane {

// Mirrors the Audio context's mute flag onto one scene audio source. Awake creates an Audio entity
// that carries this view as listener for both the flag's arrival and its removal, then copies the
// current state once; after that the two callbacks keep the source in step. OnDestroy destroys the
// entity, which was given a pointer to this view.
class AmbientAudioView final : public engine::Component,
                               public IAnyMutedListener,
                               public IAnyMutedRemovedListener {
public:
    void OnAnyMuted(AudioEntity) override { _audioSource->SetMute(true); }
    void OnAnyMutedRemoved(AudioEntity) override { _audioSource->SetMute(false); }

    ENGINE_FIELDS_AFTER(Component, _audioSource)

private:
    void Awake() override {
        AudioContext& audio = Contexts::sharedInstance().audio;
        _audioListener = audio.CreateEntity();
        _audioListener.AddAnyMutedListener(this);
        _audioListener.AddAnyMutedRemovedListener(this);
        // The callbacks report changes, so a flag set before this view awoke has to be read here.
        _audioSource->SetMute(audio.isMuted());
    }

    void OnDestroy() override {
        if (_audioListener) {
            _audioListener.Destroy();
        }
    }

    engine::Ref<engine::AudioSource> _audioSource;
    AudioEntity _audioListener;
};

ENGINE_COMPONENT(AmbientAudioView);

} // namespace Tolvane
