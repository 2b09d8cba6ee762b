/*
 * Decides whether a puzzle piece is on offer and keeps what later offers depend on. At a level
 * start or a change of puzzle state, a reward is drawn from PuzzleService and put on the game
 * context with a ready flag. A claim changes a puzzle's state, which both renews the offer and may
 * shorten the unlock sequence that the next draw reads. The last claim and the skipped-level count
 * are loaded by Initialize, which has to run before Execute reads or builds on them.
 */
#include "puzzles/rewards/PuzzleRewardSystems.h"

#include "app/extensions/IntExtensions.h"
#include "app/storage/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/packs/PuzzleKeys.h"
#include "puzzles/rewards/PuzzleService.h"
#include <limits>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Puzzles");

/// The stored form of a puzzle's name.
struct StoredPuzzleIndex {
    int PackIndex = 0;
    int PuzzleIndex = 0;

    // These names are the keys of the saved JSON, so renaming one would stop existing saves from
    // matching.
    ENGINE_FIELDS(PackIndex, PuzzleIndex)
};

/// A pickup that still lies in the level.
ecs::Matcher<GameEntity> LyingPickup() {
    return GameMatcher::AllOf(GameMatcher::BrevanorPuzzlePiece())
        .NoneOf(GameMatcher::Destroyed(), GameMatcher::BrevanorCollected());
}

} // namespace

PuzzlePieceAvailableSystem::PuzzlePieceAvailableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StartLevel().Added(),
                     GameMatcher::PuzzleState().AddedOrRemoved()),
      _pickups(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::BrevanorPuzzlePiece(), GameMatcher::Position3())
              .NoneOf(GameMatcher::Destroyed()))) {}

// The changed entities are ignored: the offer is worked out afresh from the current state, so
// several changes in one batch still give one draw.
void PuzzlePieceAvailableSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    // The count saturates, and so does the level it leads to.
    const int completed = LevelService::CompletedLevels();
    // The level being offered for is the one after those completed: 4 completed gives 5. At the
    // largest int the sum would overflow, so the count is used as it is.
    const int level = completed == std::numeric_limits<int>::max() ? completed : completed + 1;
    if (config.PuzzleFeatureEnabled() &&
        IntExtensions::IsInIntervalSequence(level, config.PieceCollectStart(),
                                            config.PieceCollectStartInterval())) {
        PuzzleReward reward;
        // The sequence gives nothing when it is empty, or when its head names no live puzzle or a
        // full one. The random draw can come back empty too, once no puzzle is open, and then
        // control falls through to the withdrawal below.
        if (!PuzzleService::TryGetRewardFromSequence(reward)) {
            reward = PuzzleService::GetRandomReward();
        }
        if (reward) {
            game.ReplacePuzzlePieceReward(*reward.Puzzle, reward.Piece);
            game.ReplacePuzzlePieceUnlockTracking("level_complete", "free");
            game.isPuzzlePieceReady(true);
            return;
        }
    }
    // Only the flag is lowered. The previous reward and tracking stay on the context, so the flag
    // alone tells whether they are current.
    if (_pickups.empty()) {
        game.isPuzzlePieceReady(false);
    }
}

void UpdateUnlockSequenceSystem::Execute(const Entities& puzzles) {
    GameContext& game = _contexts.game;
    if (!_contexts.app.isGameReady() || !game.hasPuzzleUnlockSequence() ||
        game.puzzleUnlockSequence().Value.empty()) {
        return;
    }
    // A copy, since the head is erased before the component is replaced. The check above
    // guarantees that front() exists.
    std::vector<std::string> sequence = game.puzzleUnlockSequence().Value;
    const bool headClaimed = std::ranges::any_of(puzzles, [&sequence](GameEntity puzzle) {
        return puzzle.puzzleData().Value->Name == sequence.front() && !puzzle.puzzleState().Value.empty();
    });
    // At most one entry goes per run, even if several puzzles changed. With {A, A, B}, a claim on
    // A leaves {A, B}; a claim on B leaves all three.
    if (headClaimed) {
        sequence.erase(sequence.begin());
    }
    game.ReplacePuzzleUnlockSequence(sequence);
}

PuzzleUnlockSequenceUserDataSystem::PuzzleUnlockSequenceUserDataSystem(Contexts& contexts)
    : StoredValueSystem(contexts, PuzzleKeys::UnlockSequence()) {}

void PuzzleUnlockSequenceUserDataSystem::Initialize() {
    Put(UserData::Read(Key(), UserData::SplitIds(_contexts.config.brevanor().PuzzleUnlockSequence())));
}

void LastClaimedPuzzleUserDataSystem::Initialize() {
    const StorageKey key = PuzzleKeys::LastClaimed();
    const std::string text = UserData::Read(key, Json::Write(StoredPuzzleIndex{}));
    // Declared outside the try, so that when reading throws, the zeros of its initializers remain
    // and are used below.
    StoredPuzzleIndex stored;
    try {
        stored = Json::Read<StoredPuzzleIndex>(text, key.ToString());
    } catch (const std::exception& error) {
        Log.Error("{}; the last claim is taken as (0, 0)", error.what());
    }
    _contexts.game.ReplaceLastClaimedPuzzle(PuzzleIndexData{stored.PackIndex, stored.PuzzleIndex});
}

void LastClaimedPuzzleUserDataSystem::Execute(const Entities&) {
    const PuzzleIndexData last = _contexts.game.lastClaimedPuzzle().Value;
    UserData::Write(PuzzleKeys::LastClaimed(),
                    Json::Write(StoredPuzzleIndex{last.PackIndex, last.PuzzleIndex}));
}

PuzzleSkippedLevelCountUserDataSystem::PuzzleSkippedLevelCountUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()),
      _pickups(contexts.game.GetGroup(LyingPickup())) {}

void PuzzleSkippedLevelCountUserDataSystem::Initialize() {
    _contexts.game.ReplacePuzzleSkippedLevelCount(UserData::Read(PuzzleKeys::SkippedLevels(), 0));
}

void PuzzleSkippedLevelCountUserDataSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // A stored 2 becomes 3 when the level ends with the offer pending and its pickup uncollected;
    // otherwise the run is broken and the count returns to 0. The addition stops at the int limit
    // instead of wrapping.
    const int count = game.isPuzzlePieceReady() && !_pickups.empty()
                          ? engine::SaturatingAdd(game.puzzleSkippedLevelCount().Value, 1)
                          : 0;
    game.ReplacePuzzleSkippedLevelCount(count);
    UserData::Write(PuzzleKeys::SkippedLevels(), count);
}

} // namespace Tolvane
