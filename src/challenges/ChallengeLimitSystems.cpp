/*
 * Each kind of limit lives as a running value on the game context, apart from the budget on the
 * challenge's entity, which play does not touch. A start system reacts to a new current level: it
 * copies the budget into the running value, or clears it when the level is no challenge of its
 * kind. The time and moves systems then watch that value and mark the level failed when it is used
 * up. At a win the end systems compare what is left with the score on the challenge and keep the
 * better one. The running value must therefore outlive the win, and only the next level's start
 * replaces or removes it here.
 */
#include "challenges/ChallengeLimitSystems.h"

#include "app/time/TimeService.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "levels/PlayRecord.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <cmath>

namespace Tolvane {
namespace {

/// The running challenge when it is of `kind`.
GameEntity ChallengeOfKind(const GameContext& game, const char* kind) {
    // An empty entity stands for every mismatch: no challenge in play, no type set, or another
    // kind. Callers need only one test, and may read the budget of `kind` after it.
    const GameEntity challenge = CurrentChallenge(game);
    return challenge && challenge.hasChallengeType() && challenge.challengeType().Value == kind
               ? challenge
               : GameEntity{};
}

// Tells only that a level of some type was won. The kind of challenge is checked later, in each
// Execute, through ChallengeOfKind.
bool IsChallengeWin(const Contexts& contexts, GameEntity entity) {
    return entity.isLevelComplete() && contexts.game.hasLevelType();
}

} // namespace

ChallengeLimitStartSystem::ChallengeLimitStartSystem(Contexts& contexts, const char* kind,
                                                     const char* displayName, bool isGameNamed)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()), _kind(kind), _displayName(displayName),
      _isGameNamed(isGameNamed) {}

// Without a level type it cannot be told whether this is a challenge, so the running values and
// the display are then left as they are, not even cleaned up.
bool ChallengeLimitStartSystem::Filter(GameEntity entity) const {
    return entity.hasCurrentLevel() && _contexts.game.hasLevelType();
}

// Runs for each new current level, restarts included. A level of another kind goes through
// CleanUp, so the start systems of the different kinds can stand side by side and at most one of
// them keeps its limit.
void ChallengeLimitStartSystem::Execute(const Entities&) {
    const GameEntity challenge = ChallengeOfKind(_contexts.game, _kind);
    if (!challenge) {
        CleanUp();
        return;
    }
    // A display left from the previous level is used again, so a restart refills the budget
    // without stacking a second view.
    if (!Display()) {
        // For a game named "Abc" the time display is "Abc ChallengeGameUiTimeView"; a display that
        // is not game-named uses its bare name.
        const std::string name = _isGameNamed
                                     ? _contexts.app.activeGameEntity().game().GameName + " " + _displayName
                                     : _displayName;
        FlagDisplay(ViewGameContextExtension::CreateGameCanvasView(_contexts.game, name), true);
    }
    // Runs also when the display was already there, as the budget must be full again at every
    // start.
    Begin(challenge);
}

void ChallengeLimitStartSystem::CleanUp() const {
    End();
    if (const GameEntity view = Display()) {
        // The flag is taken off along with marking the view destroyed. Otherwise Display() could
        // still find the dying view, and the next challenge would create none of its own.
        view.isDestroyed(true);
        FlagDisplay(view, false);
    }
}

// --- Time ---

ChallengeTimeStartSystem::ChallengeTimeStartSystem(Contexts& contexts)
    : ChallengeLimitStartSystem(contexts, ChallengeTypes::Time, "ChallengeGameUiTimeView") {}

void ChallengeTimeStartSystem::Begin(GameEntity challenge) const {
    _contexts.game.ReplaceChallengeRemainingTime(challenge.challengeTime().Value);
}

void ChallengeTimeStartSystem::End() const {
    // End also runs at the start of levels that never had this limit, so the value may be absent.
    if (_contexts.game.hasChallengeRemainingTime()) {
        _contexts.game.RemoveChallengeRemainingTime();
    }
}

void ChallengeTimeSystem::Execute() {
    GameContext& game = _contexts.game;
    // The remaining time exists only while a time challenge is set up, so its presence stands in
    // for a check of the kind. Frames under a pause or a modal are skipped outright: their time is
    // not made up later.
    if (!game.hasChallengeRemainingTime() || !game.hasCurrentLevel() || game.isLevelComplete() ||
        game.isLevelFailed() || _contexts.gameState.isPause() || ModalService::Instance().HasAnyModalUi()) {
        return;
    }
    const float left = game.challengeRemainingTime().Value - TimeService::Instance().DeltaTime();
    // Exactly 0 is already a loss. With 0.02 s left and a frame of 0.03 s the level fails, and
    // 0.02 stays as the remaining time.
    if (left > 0) {
        game.ReplaceChallengeRemainingTime(left);
    } else {
        // The last positive value stays, so that a revive adds to what was there.
        game.isLevelFailed(true);
    }
}

bool ChallengeTimeEndSystem::Filter(GameEntity entity) const {
    return IsChallengeWin(_contexts, entity);
}

void ChallengeTimeEndSystem::Execute(const Entities&) {
    const GameEntity challenge = ChallengeOfKind(_contexts.game, ChallengeTypes::Time);
    if (!challenge || !_contexts.game.hasChallengeRemainingTime()) {
        return;
    }
    const float left = _contexts.game.challengeRemainingTime().Value;
    // The score holds whole seconds while `left` has a fraction. A win with 12.7 s left stores 12;
    // a later one with 12.3 s passes the test but stores 12 again, and one with 11.9 s changes
    // nothing.
    if (!challenge.hasChallengeScore() || left > static_cast<float>(challenge.challengeScore().Value)) {
        challenge.ReplaceChallengeScore(static_cast<int>(std::trunc(left)));
    }
}

// --- Moves ---

ChallengeMovesStartSystem::ChallengeMovesStartSystem(Contexts& contexts)
    : ChallengeLimitStartSystem(contexts, ChallengeTypes::Moves, "ChallengeGameUiMovesView") {}

void ChallengeMovesStartSystem::Begin(GameEntity challenge) const {
    // A flag left over from a level that was quit in the middle of a move would keep
    // ChallengeMovesSystem from ever losing the new level.
    _contexts.game.isChallengeMoveInProgress(false);
    _contexts.game.ReplaceChallengeRemainingMoves(challenge.challengeMoves().Value);
}

void ChallengeMovesStartSystem::End() const {
    _contexts.game.isChallengeMoveInProgress(false);
    if (_contexts.game.hasChallengeRemainingMoves()) {
        _contexts.game.RemoveChallengeRemainingMoves();
    }
}

void ChallengeMovesSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The last move may still win the level, so 0 moves lose it only after the move is over. The
    // system runs once when the count drops to 0 and again when the in-progress flag is cleared;
    // the second run then decides.
    if (!game.isLevelComplete() && !game.isLevelFailed() && !game.isChallengeMoveInProgress() &&
        game.challengeRemainingMoves().Value <= 0) {
        game.isLevelFailed(true);
    }
}

bool ChallengeMovesEndSystem::Filter(GameEntity entity) const {
    return IsChallengeWin(_contexts, entity);
}

void ChallengeMovesEndSystem::Execute(const Entities&) {
    const GameEntity challenge = ChallengeOfKind(_contexts.game, ChallengeTypes::Moves);
    if (!challenge || !_contexts.game.hasChallengeRemainingMoves()) {
        return;
    }
    const int left = _contexts.game.challengeRemainingMoves().Value;
    // An equal remainder is not written again. A challenge without a score takes any remainder,
    // even 0.
    if (!challenge.hasChallengeScore() || challenge.challengeScore().Value < left) {
        challenge.ReplaceChallengeScore(left);
    }
}

// --- Moves and time ---

ChallengeMovesAndTimeStartSystem::ChallengeMovesAndTimeStartSystem(Contexts& contexts)
    : ChallengeLimitStartSystem(contexts, ChallengeTypes::MovesAndTime, "ChallengeGameUiMovesAndTimeView",
                                /*isGameNamed=*/false) {}

void ChallengeMovesAndTimeStartSystem::Begin(GameEntity challenge) const {
    GameContext& game = _contexts.game;
    game.isChallengeMoveInProgress(false);
    game.isChallengeFirstMove(false);
    // Both halves are set in one replacement, so nothing sees new moves beside the old time.
    const ChallengeMovesAndTimeComponent& budget = challenge.challengeMovesAndTime();
    game.ReplaceChallengeRemainingMovesAndTime(budget.Moves, budget.Time);
}

void ChallengeMovesAndTimeStartSystem::End() const {
    GameContext& game = _contexts.game;
    game.isChallengeMoveInProgress(false);
    game.isChallengeFirstMove(false);
    if (game.hasChallengeRemainingMovesAndTime()) {
        game.RemoveChallengeRemainingMovesAndTime();
    }
}

bool ChallengeMovesAndTimeEndSystem::Filter(GameEntity entity) const {
    return IsChallengeWin(_contexts, entity) && IsLevelType(_contexts.game, LevelTypes::Challenge);
}

void ChallengeMovesAndTimeEndSystem::Execute(const Entities&) {
    const GameEntity challenge = ChallengeOfKind(_contexts.game, ChallengeTypes::MovesAndTime);
    if (!challenge || !_contexts.game.hasChallengeRemainingMovesAndTime()) {
        return;
    }
    const ChallengeRemainingMovesAndTimeComponent& left = _contexts.game.challengeRemainingMovesAndTime();
    const int seconds = static_cast<int>(std::trunc(left.Time));
    // With no earlier score there is nothing to compare, so both halves are taken as they are.
    if (!challenge.hasHardChallengeScore()) {
        challenge.ReplaceHardChallengeScore(left.Moves, seconds);
        return;
    }
    // A copy, so the old best does not change under the replacement. The halves may come from
    // different wins: a best of 5 moves and 20 s, followed by a win with 3 moves and 25.8 s,
    // becomes 5 moves and 25 s.
    const HardChallengeScoreComponent best = challenge.hardChallengeScore();
    challenge.ReplaceHardChallengeScore(std::max(best.Moves, left.Moves),
                                        left.Time > static_cast<float>(best.Time) ? seconds : best.Time);
}

} // namespace Tolvane
