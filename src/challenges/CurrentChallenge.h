// The challenge that is being played.
#pragma once

#include "model/Contexts.h"

namespace Tolvane {

/// The challenge of the current level in the difficulty that the screen shows; none outside challenges.
GameEntity CurrentChallenge(const GameContext& game);

/// Today's local date, at midnight: what a fail date holds.
engine::DateTime LocalToday();

} // namespace Tolvane
