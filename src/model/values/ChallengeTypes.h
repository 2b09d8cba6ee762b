// The difficulties and states of challenges.
#pragma once

namespace Tolvane {

/// Every challenge exists once in each difficulty.
enum class ChallengeDifficulty { Normal, Hard };

/// How far the player has come with a challenge. Stored as its number.
enum class ChallengeState { Unavailable, Available, Unlocked, Failed, Completed };

} // namespace Tolvane
