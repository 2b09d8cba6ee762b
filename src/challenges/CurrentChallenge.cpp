#include "challenges/CurrentChallenge.h"

#include "app/time/TimeService.h"
#include "levels/PlayRecord.h"
#include "ui/views/ViewGameContextExtension.h"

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

void OpenChallengesScreen(Contexts& contexts) {
    ViewGameContextExtension::CreateGameScreen(
        contexts.game, contexts.app.activeGameEntity().game().GameName + " ChallengesScreen", false);
}

} // namespace Tolvane
