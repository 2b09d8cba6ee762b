// The contract of a source of challenges.
#pragma once

#include "model/values/ChallengeTypes.h"

namespace Tolvane {

class GameEntity;

/// Implemented beside ILevelProvider. Challenges are counted from 0.
class IChallengeLevelProvider {
public:
    virtual ~IChallengeLevelProvider() = default;

    /// Gives a challenge's entity its type and its limit.
    virtual void InitializeChallenge(GameEntity entity, int level) = 0;
    virtual void CreateChallenge(int level) = 0;
};

} // namespace Tolvane
