// The contract of a source of challenges.
#pragma once

namespace Tolvane {

class GameEntity;

/// What limits a challenge: the values of the `ChallengeType` component.
namespace ChallengeTypes {
inline constexpr char Moves[] = "Moves";
inline constexpr char Time[] = "Time";
/// Both budgets at once; no level file asks for it.
inline constexpr char MovesAndTime[] = "MovesAndTime";
} // namespace ChallengeTypes

/// Implemented beside ILevelProvider. Challenges are counted from 0.
class IChallengeLevelProvider {
public:
    virtual ~IChallengeLevelProvider() = default;

    /// Gives a challenge's entity its type and its limit.
    virtual void InitializeChallenge(GameEntity entity, int level) = 0;
    virtual void CreateChallenge(int level) = 0;
};

} // namespace Tolvane
