// The challenge that is being played, and the screen that lists them all.
#pragma once

#include "model/Contexts.h"

#include <vector>

namespace Tolvane {

/// The challenge of the current level in the difficulty that the screen shows; none outside challenges.
GameEntity CurrentChallenge(const GameContext& game);

/// Today's local date, at midnight: what a fail date holds.
engine::DateTime LocalToday();

/// Marks the challenge failed, today. The date of its last failure never moves back, or a clock set back for
/// one failure would make the free retry due a day early once it is set right.
void RecordChallengeFailure(GameEntity challenge);

/// Opens this game's challenges screen.
void OpenChallengesScreen(Contexts& contexts, bool isPooled = false);

/// The challenges of one difficulty that have an unlock level, by their number.
std::vector<GameEntity> ChallengesOf(const GameContext& game, ChallengeDifficulty difficulty);

/// The challenge failed on an earlier day than today, and such a fail earns a retry for free.
bool IsFreeRetryDue(const Contexts& contexts, GameEntity challenge);

} // namespace Tolvane
