#include "game/level/LevelRules.h"

#include "services/audio/AudioRequests.h"

namespace Tolvane::Brevanor {

bool IsLongLevel(const GameContext& game) {
    return game.hasLongLevel() && game.longLevel().Value;
}

void FailLevel(GameContext& game) {
    const bool isSkipped =
        game.isLevelComplete() && game.hasCurrentLevelMetaData() && game.currentLevelMetaData().Data.Skipped;
    if (!isSkipped) {
        game.isLevelFailed(true);
        // Also while the level stands lost to its limit: a revive must not go on from this arena.
        game.isLevelLostByRule(true);
    }
}

void RequestImpact(Contexts& contexts, ImpactFeedback strength) {
    contexts.app.CreateEntity().AddTapticImpactFeedback(strength);
}

void PlayGameSound(Contexts& contexts, const engine::Asset<engine::AudioClip>& clip, float volume,
                   float pitch) {
    const AudioEntity sound = GameAudioContextExtenstion::CreateGameAudio(contexts.audio, clip);
    sound.AddVolume(volume);
    sound.AddPitch(pitch);
}

} // namespace Tolvane::Brevanor
