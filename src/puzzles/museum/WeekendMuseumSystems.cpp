/*
 * Runs the weekend museum from the stored start date to the piece placed in a level. The start
 * date gives the week, the week picks the picture, and the count of weekend levels decides which
 * levels carry a piece. The systems pass these on through the game context: the active flag, the
 * week and picture index, the level count and the cleanup flag. UpdateWeek is the one place here
 * that changes the index, both at startup and while playing. The count must stay in step with the
 * pieces placed, so a level that should have carried one but did not is not counted.
 */
#include "puzzles/museum/WeekendMuseumSystems.h"

#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/museum/WeekendMuseumSchedule.h"
#include "puzzles/packs/PuzzlePacks.h"
#include "puzzles/packs/PuzzlePieces.h"
#include "puzzles/pickup/PuzzlePieceSystems.h"
#include "puzzles/rewards/PuzzleService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("WeekendMuseum");

// Without a museum pack the count is 0, so no stored picture index is valid.
int MuseumPuzzleCount(const IBrevanorConfig& config) {
    const std::vector<Brevanor::PuzzlePack>& packs = config.PuzzlePacks();
    return std::ssize(packs) > PuzzlePacks::Museum
               ? static_cast<int>(packs[PuzzlePacks::Museum].Puzzles.size())
               : 0;
}

/// Week k plays picture k while there is one, and then a random unfinished one.
int PuzzleOfWeek(const IBrevanorConfig& config, int week) {
    // With 4 pictures, week 2 plays picture 2, and from week 4 on the pick is random. UpdateWeek
    // reads a negative result as no picture left.
    return week < MuseumPuzzleCount(config) ? week
                                            : PuzzleService::RandomUncompletedPuzzle(PuzzlePacks::Museum);
}

/// Moves from the week that was to the week of now. The picture stays within a week, unless it is not one
/// of the museum's; a new week wipes the unfinished one, and a clock set back starts again at picture 0.
void UpdateWeek(Contexts& contexts, int oldWeek, int oldPuzzle) {
    GameContext& game = contexts.game;
    const IBrevanorConfig& config = contexts.config.brevanor();
    if (!config.EnableWeekendMuseum() || !game.hasWeekendMuseumStartTime()) {
        return;
    }
    const int week =
        WeekendMuseumSchedule::WeekIndex(game.weekendMuseumStartTime().Value, TimeService::Instance().Now());
    int puzzle = 0;
    if (week == oldWeek) {
        puzzle = oldPuzzle;
        if (oldPuzzle < 0 || oldPuzzle >= MuseumPuzzleCount(config)) {
            puzzle = PuzzleOfWeek(config, week);
            // -1 is what UpdateWeekendMuseumIndexSystem passes when there is no index yet, so it
            // is no cause for a warning.
            if (oldPuzzle != -1) {
                Log.Warn("The stored picture {} is none of the museum's {}; week {} takes picture {}",
                         oldPuzzle, MuseumPuzzleCount(config), week, puzzle);
            }
        }
    } else if (week > oldWeek) {
        puzzle = PuzzleOfWeek(config, week);
        // Only asks for the wipe, which CleanUpUncompletedWeekendPieceSystem carries out. It is
        // asked for even when no picture is left for the new week.
        game.isWeekendMuseumCleanup(true);
    } else if (MuseumPuzzleCount(config) == 0) {
        // An empty museum has no picture 0 to start again from.
        puzzle = -1;
    }
    if (puzzle < 0) {
        Log.Info("Already Complete all weekend museum puzzles");
        // The index keeps its old week, so the next call looks for a picture again.
        return;
    }
    game.ReplaceWeekendMuseumIndex(week, puzzle);
}

/// The sequence's piece, or the lowest missing one when that is owned; -1 for a full picture.
int MuseumPiece(GameEntity puzzle, int wanted) {
    if (PuzzlePieces::IsFull(puzzle)) {
        return -1;
    }
    // If entry 5 is wanted but pieces 0, 1, 3 and 5 are owned, the loop below gives 2, so a due
    // level still brings something new.
    if (!PuzzlePieces::Owns(puzzle, wanted)) {
        return wanted;
    }
    for (int piece = 0; piece < PuzzlePieces::Count(puzzle); ++piece) {
        if (!PuzzlePieces::Owns(puzzle, piece)) {
            return piece;
        }
    }
    return -1;
}

} // namespace

void WeekendMuseumStartTimeUserDataSystem::Initialize() {
    if (!_contexts.config.brevanor().EnableWeekendMuseum()) {
        return;
    }
    const std::string stored = UserData::Read(WeekendMuseumKeys::StartDate, "");
    std::optional<engine::DateTime> start;
    if (!stored.empty()) {
        start = engine::DateTime::ParseExact(stored, WeekendMuseumKeys::StartDatePattern);
        if (!start) {
            Log.Error("{} holds \"{}\", which is no date; the museum starts afresh",
                      WeekendMuseumKeys::StartDate, stored);
        }
    }
    // An unreadable date is treated like a missing one: it is overwritten, and the weeks count
    // from the new Saturday.
    if (!start) {
        start = WeekendMuseumSchedule::FirstStart(TimeService::Instance().Now());
        UserData::WriteDate(WeekendMuseumKeys::StartDate, WeekendMuseumKeys::StartDatePattern, *start);
    }
    // Cut to midnight, so that the week changes at midnight whatever time the stored text carried.
    _contexts.game.ReplaceWeekendMuseumStartTime(start->Date());
}

void WeekendMuseumIndexUserDataSystem::Initialize() {
    const int week = UserData::Read(WeekendMuseumKeys::WeekIndex, 0);
    // A missing picture index falls back to the stored week, as week k plays picture k. If the
    // museum has no such picture, UpdateWeek picks another.
    UpdateWeek(_contexts, week, UserData::Read(WeekendMuseumKeys::PuzzleIndex, week));
}

void WeekendMuseumIndexUserDataSystem::Execute(const Entities&) {
    const WeekendMuseumIndexComponent& index = _contexts.game.weekendMuseumIndex();
    UserData::Write(WeekendMuseumKeys::WeekIndex, index.WeekIndex);
    UserData::Write(WeekendMuseumKeys::PuzzleIndex, index.PuzzleIndex);
}

WeekendMuseumCompleteLevelSystem::WeekendMuseumCompleteLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()),
      _museumPickups(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::BrevanorPuzzlePiece(), GameMatcher::WeekendMuseumPiece())
              .NoneOf(GameMatcher::Destroyed()))) {}

void WeekendMuseumCompleteLevelSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const int completed = game.hasWeekendCompletedLevels() ? game.weekendCompletedLevels().Value : 0;
    // Levels finished while the museum is closed reset the count, so a weekend does not go on from
    // the last one.
    if (!game.isWeekendMuseumActive()) {
        game.ReplaceWeekendCompletedLevels(0);
        return;
    }
    // Asks with the count from before this level, the same one the placing went by, and so learns
    // whether the finished level was meant to carry a piece.
    const bool wasDue = WeekendMuseumSchedule::DuePiece(
                            completed, _contexts.config.brevanor().WeekendMuseumPieceRequireLevels())
                            .has_value();
    const GameEntity puzzle =
        game.hasWeekendMuseumIndex()
            ? game.GetEntityWithPuzzleIndex(PuzzlePacks::Museum, game.weekendMuseumIndex().PuzzleIndex)
            : GameEntity();
    // With 3 required levels and 2 completed, a due level without a live museum pickup leaves the
    // count at 2, so the next level is due again. A full picture is exempt, since no piece can be
    // placed for it and the count would stand still.
    const bool missedPiece = wasDue && _museumPickups.empty() && puzzle && !PuzzlePieces::IsFull(puzzle);
    game.ReplaceWeekendCompletedLevels(missedPiece ? completed : engine::SaturatingAdd(completed, 1));
}

void ActiveWeekendMuseumSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!_contexts.config.brevanor().EnableWeekendMuseum()) {
        return;
    }
    // A weekend alone is not enough: with every picture complete the museum stays closed.
    if (WeekendMuseumSchedule::IsWeekend(TimeService::Instance().Now()) &&
        !PuzzleService::UncompletedPuzzles(PuzzlePacks::Museum).empty()) {
        game.isWeekendMuseumActive(true);
    } else {
        game.isWeekendMuseumActive(false);
        // Raised whenever this runs with the museum closed, so a picture left unfinished does not
        // last into the next weekend.
        game.isWeekendMuseumCleanup(true);
    }
}

void UpdateWeekendMuseumIndexSystem::Execute(const Entities&) {
    const GameContext& game = _contexts.game;
    if (game.hasWeekendMuseumIndex()) {
        UpdateWeek(_contexts, game.weekendMuseumIndex().WeekIndex, game.weekendMuseumIndex().PuzzleIndex);
    } else {
        // Week 0 with no picture: in week 0 this picks a picture without a warning, and in a later
        // week it counts as a move to a new one.
        UpdateWeek(_contexts, 0, -1);
    }
}

void CleanUpUncompletedWeekendPieceSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const int puzzles = MuseumPuzzleCount(_contexts.config.brevanor());
    for (int index = 0; index < puzzles; ++index) {
        const GameEntity puzzle = game.GetEntityWithPuzzleIndex(PuzzlePacks::Museum, index);
        // Full pictures stay as they were won, and empty ones are left alone, as replacing their
        // state would change nothing.
        if (puzzle && puzzle.hasPuzzleState() && !puzzle.puzzleState().Value.empty() &&
            !PuzzlePieces::IsFull(puzzle)) {
            puzzle.ReplacePuzzleState({});
        }
    }
    // The count goes back along with the pieces, so the emptied picture begins with the first
    // entry of the sequence.
    game.ReplaceWeekendCompletedLevels(0);
}

// The pickup group is not limited to museum pieces, so that Execute also finds an ordinary pickup
// already in the level.
PlaceWeekendMuseumPuzzlePieceSystem::PlaceWeekendMuseumPuzzlePieceSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added(),
                     GameMatcher::ChallengeRemainingMoves().Added()),
      _levels(contexts.game.GetGroup(LiveLevelData())),
      _pickups(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::BrevanorPuzzlePiece(), GameMatcher::Position3())
              .NoneOf(GameMatcher::Destroyed()))) {}

void PlaceWeekendMuseumPuzzlePieceSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    if (_levels.empty() || !CanCarryPiece(game) || !game.isWeekendMuseumActive() ||
        !game.hasWeekendMuseumIndex()) {
        return;
    }
    const std::optional<int> entry = WeekendMuseumSchedule::DuePiece(
        game.weekendCompletedLevels().Value, config.WeekendMuseumPieceRequireLevels());
    const int puzzleIndex = game.weekendMuseumIndex().PuzzleIndex;
    const GameEntity puzzle = game.GetEntityWithPuzzleIndex(PuzzlePacks::Museum, puzzleIndex);
    if (!entry || !puzzle) {
        return;
    }
    // The entry lies below the number of pieces per weekend, so the configured sequence must be at
    // least that long, or `at` throws.
    const int piece = MuseumPiece(puzzle, config.WeekendMuseumPieceSequence().at(*entry));
    if (piece < 0) {
        return;
    }
    // A pickup already in the level is turned into the museum's piece instead of a second one
    // being added. Running again on the same level then only marks it anew.
    if (_pickups.empty()) {
        CreatePuzzlePiecePickup(game, _levels.GetEntities().front()).ReplaceWeekendMuseumPiece(piece);
    } else {
        for (const GameEntity pickup : _pickups.GetEntities()) {
            pickup.ReplaceWeekendMuseumPiece(piece);
        }
    }
    game.ReplacePuzzlePieceReward(PuzzleIndexData{PuzzlePacks::Museum, puzzleIndex}, piece);
    game.ReplacePuzzlePieceUnlockTracking("weekend_museum", "free");
    // The flag is set last, so that the reward and its tracking are in place by the time the piece
    // counts as ready.
    game.isPuzzlePieceReady(true);
}

void ShowWeekendMuseumProgressSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // Comparing the view's flag with the museum's keeps it to one progress view, however often
    // this runs while the museum is open.
    if (!game.isWeekendMuseumProgress() && game.isWeekendMuseumActive()) {
        ViewGameContextExtension::CreateGameCanvasView(game, "WeekendMuseumProgress")
            .isWeekendMuseumProgress(true);
    } else if (game.isWeekendMuseumProgress() && !game.isWeekendMuseumActive()) {
        game.weekendMuseumProgressEntity().isDestroyed(true);
    }
}

void ShowWeekendMuseumTutorialSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!game.isWeekendMuseumActive() || !game.hasWeekendMuseumIndex() || !game.hasWeekendMuseumTutorial()) {
        return;
    }
    const int week = game.weekendMuseumIndex().WeekIndex;
    // The week is noted before the popup is made, so later runs in the same week show nothing. Any
    // other week, even an earlier one after the clock was set back, shows it again.
    if (game.weekendMuseumTutorial().WeekIndex != week) {
        game.ReplaceWeekendMuseumTutorial(week);
        ViewGameContextExtension::CreateGamePopup(game, "WeekendMuseumIntroPopup");
    }
}

} // namespace Tolvane
