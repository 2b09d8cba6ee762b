/*
 * Finds the challenge in play from the level type, level number and difficulty on the game
 * context, and handles its failure and free retry by calendar day. RecordChallengeFailure writes
 * the local date that IsFreeRetryDue later compares with the current one, so both must take their
 * day from LocalToday.
 */
#include "challenges/CurrentChallenge.h"

#include "app/time/TimeService.h"
#include "levels/PlayRecord.h"
#include "model/config/ChallengeConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane {

GameEntity CurrentChallenge(const GameContext& game) {
    // All three are checked before the lookup reads them; outside a challenge the result is an
    // empty entity, which callers have to test for.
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

void RecordChallengeFailure(GameEntity challenge) {
    const engine::DateTime today = LocalToday();
    challenge.ReplaceChallengeState(ChallengeState::Failed);
    // If the last failure was on 10 May and the clock now says 8 May, the date stays 10 May.
    challenge.ReplaceChallengeFailDateTime(
        challenge.hasChallengeFailDateTime()
            ? TimeService::NeverEarlier(challenge.challengeFailDateTime().Value, today)
            : today);
}

void OpenChallengesScreen(Contexts& contexts, bool isPooled) {
    ViewGameContextExtension::CreateGameScreen(
        contexts.game, contexts.app.activeGameEntity().game().GameName + " ChallengesScreen", isPooled);
}

std::vector<GameEntity> ChallengesOf(const GameContext& game, ChallengeDifficulty difficulty) {
    std::vector<GameEntity> challenges;
    for (const GameEntity challenge : game.GetGroup(
             GameMatcher::AllOf(GameMatcher::ChallengeLevel(), GameMatcher::ChallengeUnlockLevel()))) {
        if (challenge.challengeLevel().Difficulty == difficulty) {
            challenges.push_back(challenge);
        }
    }
    // The group promises no order by number, so the collected copy is sorted.
    std::ranges::stable_sort(challenges, {},
                             [](GameEntity challenge) { return challenge.challengeLevel().Value; });
    return challenges;
}

bool IsFreeRetryDue(const Contexts& contexts, GameEntity challenge) {
    // Whole days count, not 24 hours: a failure at 23:50 is due at midnight. A date of today or
    // ahead of the clock is not due, nor is a challenge without a date.
    return contexts.config.challenge().EnableChallengeFreeRetry() && challenge.hasChallengeFailDateTime() &&
           challenge.challengeFailDateTime().Value.Date() < LocalToday();
}

} // namespace Tolvane
