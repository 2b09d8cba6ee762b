/*
 * Carries a challenge from its last move to its result. When the remaining moves reach 0 a timer
 * starts, each frame takes its own time off it, and at 0 or below the move counts as finished even
 * if balls still roll. Apart from that, the level's failed and complete flags lead to the tracking
 * call and the challenge's new state. The systems share the timer and the move-in-progress flag on
 * the game context.
 */
#include "challenges/ChallengeEndSystems.h"

#include "analytics/TrackingService.h"
#include "challenges/CurrentChallenge.h"
#include "engine/scene/Time.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "ui/gameui/GameUiFeature.h"

namespace Tolvane {

void ChallengeFailSystem::Execute(const Entities&) {
    if (!IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        return;
    }
    const GameEntity challenge = CurrentChallenge(_contexts.game);
    // Reported before the state is looked at, so losing a replay of a completed challenge is still
    // tracked, though the challenge stays completed.
    TrackingService::Instance().TrackChallengeLevelFail(LevelService::CurrentLevel(),
                                                        _contexts.game.currentLevelMetaData().Data);
    if (challenge && challenge.challengeState().Value != ChallengeState::Completed) {
        RecordChallengeFailure(challenge);
    }
}

void ChallengeCompleteSystem::Execute(const Entities&) {
    if (!IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        return;
    }
    TrackingService::Instance().TrackChallengeLevelComplete(LevelService::CurrentLevel(),
                                                            _contexts.game.currentLevelMetaData().Data);
    if (const GameEntity challenge = CurrentChallenge(_contexts.game)) {
        challenge.ReplaceChallengeState(ChallengeState::Completed);
    }
}

void GameUiChallengeBlockerSystem::Execute(const Entities&) {
    SetDefaultGameUiBlocker(_contexts.game, this, IsLevelType(_contexts.game, LevelTypes::Challenge));
}

void UpdateChallengeEndTimerSystem::Execute() {
    GameContext& game = _contexts.game;
    // A timer that has run out stays on the context but is not counted further, so the flag is
    // cleared here once per wait.
    if (!game.hasChallengeEndTimer() || game.challengeEndTimer().Value <= 0) {
        return;
    }
    // Frame time: the wait goes on under a pause or a popup, so that the end comes all the same.
    const float left = game.challengeEndTimer().Value - engine::Time::DeltaTime();
    game.ReplaceChallengeEndTimer(left);
    // A frame rarely lands on 0 exactly: 0.01 seconds left less a frame of 0.016 gives -0.006,
    // which must end the wait too.
    if (left <= 0) {
        game.isChallengeMoveInProgress(false);
    }
}

void ChallengeEndTimerSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (game.challengeRemainingMoves().Value == 0) {
        game.ReplaceChallengeEndTimer(game.currentLevel().Value == SlowLevel ? SlowLevelEndSeconds
                                                                             : EndSeconds);
    }
}

void CleanUpChallengeEndTimerSystem::Execute(const Entities&) {
    if (_contexts.game.hasChallengeEndTimer()) {
        _contexts.game.RemoveChallengeEndTimer();
    }
}

void TriggerChallengeEndSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    game.isChallengeMoveInProgress(!_moving.empty());
    // Overrules the line above: once the wait is over, a ball that starts or stops moving must not
    // put the move back in progress.
    if (game.hasChallengeEndTimer() && game.challengeEndTimer().Value <= 0) {
        game.isChallengeMoveInProgress(false);
    }
}

} // namespace Tolvane
