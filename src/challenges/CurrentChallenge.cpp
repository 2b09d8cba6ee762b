#include "challenges/CurrentChallenge.h"

#include "app/time/TimeService.h"
#include "levels/PlayRecord.h"

namespace Tolvane {

GameEntity CurrentChallenge(const GameContext& game) {
    if (!IsLevelType(game, LevelTypes::Challenge) || !game.hasCurrentLevel() ||
        !game.hasCurrentChallengeDifficulty()) {
        return {};
    }
    return game.GetEntityWithChallengeLevel(game.currentLevel().Value,
                                            game.currentChallengeDifficulty().Value);
}

engine::DateTime LocalToday() {
    return TimeService::Instance().Now().Date();
}

} // namespace Tolvane
