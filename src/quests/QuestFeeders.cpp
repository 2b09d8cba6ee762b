/*
 * Turns entity events into progress on daily quests. Each system's constructor fixes its quest
 * type and trigger, its filter decides which entities count, and the shared Execute reports one
 * amount taken from the last of them. Bombs and puzzle pieces replace that Execute, because they
 * must drop a count or compare with an earlier one. The counts of coloured balls, large balls and
 * bombs lie on the game context and are removed here once used.
 */
#include "quests/QuestFeeders.h"

#include "model/values/QuestTypes.h"
#include "quests/daily/DailyQuestService.h"

namespace Tolvane {
namespace {

using Types = Brevanor::BrevanorQuestTypes;

// With no level type set, the answer is false for every name, so neither normal nor challenge wins
// are reported.
bool IsLevelType(Contexts& contexts, std::string_view type) {
    return contexts.game.hasLevelType() && contexts.game.levelType().Value == type;
}

} // namespace

void QuestFeederSystem::Execute(const Entities& entities) {
    // Needs at least one entity, since back() on an empty list is undefined.
    Report(Amount(entities.back()));
}

void QuestFeederSystem::Report(int amount) const {
    DailyQuestService::ProgressType(_type, amount);
}

QuestEarnCoinSystem::QuestEarnCoinSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::EarnCoins, GameMatcher::CurrencyAmount().Added()) {}

QuestLevelCompletedSystem::QuestLevelCompletedSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::CompleteLevels, GameMatcher::LevelComplete().Added()) {}

bool QuestLevelCompletedSystem::Filter(GameEntity entity) const {
    return entity.isLevelComplete() && IsLevelType(_contexts, "Normal");
}

QuestGetSkinSystem::QuestGetSkinSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::UnlockSkin, GameMatcher::SkinUnlocked().Added()) {}

QuestChallengeLevelCompletedSystem::QuestChallengeLevelCompletedSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::CompleteChallengeLevels, GameMatcher::LevelComplete().Added()) {}

bool QuestChallengeLevelCompletedSystem::Filter(GameEntity entity) const {
    return entity.isLevelComplete() && IsLevelType(_contexts, "Challenge");
}

QuestIdleLevelUpgradeSystem::QuestIdleLevelUpgradeSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::UpgradeIdleModeHouse,
                        GameMatcher::AnyOf(GameMatcher::IdleStructureUpgrade()).Added()) {}

namespace Brevanor {

QuestBallsCollectedSystem::QuestBallsCollectedSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::BallsCollected, GameMatcher::LevelComplete().Added()) {}

bool QuestBallsCollectedSystem::Filter(GameEntity entity) const {
    return entity.isLevelComplete();
}

int QuestBallsCollectedSystem::Amount(GameEntity /*entity*/) {
    // Counts the finished balls present when this runs, so they must still exist when the level's
    // completion is handled.
    return static_cast<int>(
        _contexts.game.GetGroup(GameMatcher::BrevanorFinishedBall()).GetEntities().size());
}

QuestBallsColoredSystem::QuestBallsColoredSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::ColoredBalls, GameMatcher::LevelComplete().Added()) {}

bool QuestBallsColoredSystem::Filter(GameEntity entity) const {
    // Amount reads and removes the counter without a check of its own, so this test must keep out
    // wins that have none.
    return entity.isLevelComplete() && _contexts.game.hasBrevanorBallsColored();
}

int QuestBallsColoredSystem::Amount(GameEntity /*entity*/) {
    // The value is copied before its component goes. Removing it keeps the next win from reporting
    // the same balls again: 12 counted balls are reported as 12 once.
    const int count = _contexts.game.brevanorBallsColored().Value;
    _contexts.game.RemoveBrevanorBallsColored();
    return count;
}

QuestBigBallsPoppedSystem::QuestBigBallsPoppedSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::LargeBalls, GameMatcher::LevelComplete().Added()) {}

bool QuestBigBallsPoppedSystem::Filter(GameEntity entity) const {
    // Guards the read and removal in Amount, as for the coloured balls.
    return entity.isLevelComplete() && _contexts.game.hasBrevanorBigBallsPopped();
}

int QuestBigBallsPoppedSystem::Amount(GameEntity /*entity*/) {
    const int count = _contexts.game.brevanorBigBallsPopped().Value;
    _contexts.game.RemoveBrevanorBigBallsPopped();
    return count;
}

// Failure is a trigger too, so that a lost level's count can be dropped.
QuestBombsDefusedSystem::QuestBombsDefusedSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::BombsDefused, GameMatcher::LevelComplete().Added(),
                        GameMatcher::LevelFailed().Added()) {}

bool QuestBombsDefusedSystem::Filter(GameEntity /*entity*/) const {
    // The entity doesn't matter here; Execute needs the counter to be there, because both of its
    // branches remove it.
    return _contexts.game.hasBrevanorBombsDefused();
}

void QuestBombsDefusedSystem::Execute(const Entities& /*entities*/) {
    GameContext& game = _contexts.game;
    // Failure is tested first: if both flags are set, the count goes unreported. If neither is set
    // any more, it stays for a later run.
    if (game.isLevelFailed()) {
        game.RemoveBrevanorBombsDefused();
    } else if (game.isLevelComplete()) {
        Report(game.brevanorBombsDefused().Value);
        game.RemoveBrevanorBombsDefused();
    }
}

QuestPullPinsSystem::QuestPullPinsSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::PinsPulled, GameMatcher::BrevanorPulled().Added()) {}

QuestFindPuzzlePieceSystem::QuestFindPuzzlePieceSystem(Contexts& contexts)
    : QuestFeederSystem(contexts, Types::FindPuzzlePiece, GameMatcher::PuzzleState().Added()) {}

void QuestFindPuzzlePieceSystem::Execute(const Entities& puzzles) {
    int gained = 0;
    for (const GameEntity puzzle : puzzles) {
        const std::size_t pieces = puzzle.puzzleState().Value.size();
        // An existing entry is left as it was, so it still holds the previous count. If a puzzle
        // is first seen with 3 pieces, 3 is stored and nothing gained; at 5 pieces the gain is 2.
        const auto [known, isNew] = _pieces.try_emplace(puzzle.creationIndex(), pieces);
        // The comparison also keeps the unsigned subtraction from wrapping when a puzzle has fewer
        // pieces than before.
        if (!isNew && pieces > known->second) {
            gained += static_cast<int>(pieces - known->second);
        }
        // Stored even when the count fell, so later gains are measured from the lower number.
        known->second = pieces;
    }
    // Gains of several puzzles go out as one sum, and a batch without gains reports nothing.
    if (gained > 0) {
        Report(gained);
    }
}

} // namespace Brevanor
} // namespace Tolvane
