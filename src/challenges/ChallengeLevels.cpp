/*
 * Gives code outside the systems access to challenges through the shared contexts: the rule for
 * the win popup, the recording of a failure, and a new run of the provider's setup.
 */
#include "challenges/ChallengeLevels.h"

#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "levels/ILevelProvider.h"
#include "levels/PlayRecord.h"
#include "model/Contexts.h"

namespace Tolvane {

namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

} // namespace

WinPopup ChallengeWinPopup(const Contexts& contexts) {
    // The condition keeps a reference and is checked later, so the contexts must outlive the
    // returned popup rule.
    return {.Applies = [&contexts] { return IsLevelType(contexts.game, LevelTypes::Challenge); },
            .PopupName = [] { return std::string("ChallengeCompletePopup"); }};
}

void ChallengeLevels::SetChallengeFailRecord(int level) {
    // Dated as every failure is, or the next start would read the free retry as due at once.
    RecordChallengeFailure(Game().GetEntityWithChallengeLevel(level, ChallengeDifficulty::Normal));
}

void ChallengeLevels::ReInitializeChallengeOptions() {
    if (!Game().hasLevelProvider()) {
        return;
    }
    auto& provider = dynamic_cast<IChallengeLevelProvider&>(*Game().levelProvider().Value);
    // Sets up existing entities again and creates none; with a count of 3, normal challenges 0, 1
    // and 2 must already be built.
    for (int level = 0; level < Game().challengeCount().Value; ++level) {
        provider.InitializeChallenge(Game().GetEntityWithChallengeLevel(level, ChallengeDifficulty::Normal),
                                     level);
    }
}

} // namespace Tolvane
