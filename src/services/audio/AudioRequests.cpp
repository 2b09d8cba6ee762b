// Asking for a sound.
#include "services/audio/AudioRequests.h"

#include "engine/audio/AudioSource.h"

namespace Tolvane {

using engine::Asset;
using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

namespace {

// Creates Audio entities that pair a clip with the source to play it on, and returns them so that
// the caller can add to them. App and game sounds use the context's two fixed sources, while a
// pooled sound first borrows one, which needs the pool to be set. A pooled sound therefore makes
// two entities: the request and the record of the loan.
AudioEntity Request(AudioContext& context, const Asset<AudioClip>& clip, Ref<AudioSource> source) {
    const AudioEntity request = context.CreateEntity();
    request.AddAudio(clip, source);
    return request;
}

} // namespace

AudioEntity AppAudioContextExtenstion::CreateAppAudio(AudioContext& context,
                                                      const Asset<AudioClip>& audioClip) {
    return Request(context, audioClip, context.appAudioSource().Value);
}

AudioEntity GameAudioContextExtenstion::CreateGameAudio(AudioContext& context,
                                                        const Asset<AudioClip>& audioClip) {
    return Request(context, audioClip, context.gameAudioSource().Value);
}

AudioEntity PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context,
                                                            const Asset<AudioClip>& audioClip) {
    Ref<AudioSource> source;
    return CreatePooledAudio(context, audioClip, source);
}

AudioEntity PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context,
                                                            const Asset<AudioClip>& audioClip,
                                                            Ref<AudioSource>& audioSource) {
    audioSource = context.audioSourcePool().Value->Get();
    // PushPooledAudioSourceToPoolSystem deactivates a source on its way back, so a reused one has
    // to be woken before it can play.
    audioSource->gameObject().SetActive(true);
    // The loan has its own entity, so it ends when the source stops playing, whatever becomes of
    // the request.
    context.CreateEntity().AddPooledAudioSource(audioSource);
    return Request(context, audioClip, audioSource);
}

} // namespace Tolvane
