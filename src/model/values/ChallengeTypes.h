// The difficulties, states and limits of challenges.
#pragma once

namespace Tolvane {

/// Every challenge exists once in each difficulty.
enum class ChallengeDifficulty { Normal, Hard };

/// How far the player has come with a challenge. Stored as its number.
enum class ChallengeState { Unavailable, Available, Unlocked, Failed, Completed };

/// What limits a challenge: the values of the `ChallengeType` component.
namespace ChallengeTypes {
inline constexpr char Moves[] = "Moves";
inline constexpr char Time[] = "Time";
/// Both budgets at once; no level file asks for it.
inline constexpr char MovesAndTime[] = "MovesAndTime";
} // namespace ChallengeTypes

} // namespace Tolvane
