// What the objects of a level have in common when they act on the game.
#pragma once

#include "engine/assets/Asset.h"
#include "model/Contexts.h"

namespace Tolvane::Brevanor {

bool IsLongLevel(const GameContext& game);

/// Fails the level, unless the player has paid to skip it.
void FailLevel(GameContext& game);

void RequestImpact(Contexts& contexts, ImpactFeedback strength);

/// On the game's shared source, whose pitch is that of its latest sound.
void PlayGameSound(Contexts& contexts, const engine::Asset<engine::AudioClip>& clip, float volume,
                   float pitch);

} // namespace Tolvane::Brevanor
