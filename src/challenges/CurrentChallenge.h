// The challenge that is being played, and the screen that lists them all.
#pragma once

#include "model/Contexts.h"

namespace Tolvane {

/// The challenge of the current level in the difficulty that the screen shows; none outside challenges.
GameEntity CurrentChallenge(const GameContext& game);

/// Today's local date, at midnight: what a fail date holds.
engine::DateTime LocalToday();

/// Opens this game's challenges screen, not pooled.
void OpenChallengesScreen(Contexts& contexts);

} // namespace Tolvane
