/*
 * Opens the challenges screen when free retries are on, enough challenges were played and one
 * carries a fail date before today.
 */
#include "challenges/AutoOpenChallengeScreenSystem.h"

#include "challenges/CurrentChallenge.h"
#include "model/config/ChallengeConfig.h"

#include <algorithm>

namespace Tolvane {

void AutoOpenChallengeScreenSystem::Execute(const Entities&) {
    if (!_contexts.config.challenge().EnableChallengeFreeRetry()) {
        return;
    }
    GameContext& game = _contexts.game;
    const auto played =
        std::ranges::count_if(game.GetGroup(GameMatcher::ChallengeState()), [](GameEntity challenge) {
            const ChallengeState state = challenge.challengeState().Value;
            return state == ChallengeState::Completed || state == ChallengeState::Failed;
        });
    // With a minimum of 4, three completed challenges and one failed pass, while three played in
    // all do not.
    if (played < FewestPlayed) {
        return;
    }
    const engine::DateTime today = LocalToday();
    const auto failedEarlier = [today](GameEntity challenge) {
        // Whole days are compared: a failure at 23:50 counts as earlier from midnight on, ten
        // minutes later.
        return challenge.challengeFailDateTime().Value.Date() < today;
    };
    if (std::ranges::any_of(game.GetGroup(GameMatcher::ChallengeFailDateTime()), failedEarlier)) {
        OpenChallengesScreen(_contexts);
    }
}

} // namespace Tolvane
