// Asking for a sound. The request is played later in the same frame; the caller may add Volume and Pitch.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "model/Contexts.h"

namespace Tolvane {

/// For the interface's own sounds.
struct AppAudioContextExtenstion {
    static AudioEntity CreateAppAudio(AudioContext& context,
                                      const engine::Asset<engine::AudioClip>& audioClip);
};

/// For the game's sounds. They share one source, and so the pitch of the latest request.
struct GameAudioContextExtenstion {
    static AudioEntity CreateGameAudio(AudioContext& context,
                                       const engine::Asset<engine::AudioClip>& audioClip);
};

/// For a sound that must keep its pitch: it gets a source to itself until it has died away.
struct PooledAudioContextExtenstion {
    static AudioEntity CreatePooledAudio(AudioContext& context,
                                         const engine::Asset<engine::AudioClip>& audioClip);
    static AudioEntity CreatePooledAudio(AudioContext& context,
                                         const engine::Asset<engine::AudioClip>& audioClip,
                                         engine::Ref<engine::AudioSource>& audioSource);
};

} // namespace Tolvane
