/*
 * Builds an entity for each configured pack and puzzle, then loads and saves what the player owns
 * of them. InitializePuzzlesSystem has to be initialized first, because the other systems look up
 * the entities that it makes. After that, a change of a puzzle's state drives the saving: the
 * pieces are stored, a full puzzle is marked complete, and the first claim is noted. Pack and
 * puzzle positions form the storage keys, so reordering the config would hand saved pieces to
 * other puzzles.
 */
#include "puzzles/packs/PuzzlePackSystems.h"

#include "app/storage/Json.h"
#include "engine/core/Log.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/packs/PuzzleConfigCheck.h"
#include "puzzles/packs/PuzzleKeys.h"
#include "puzzles/packs/PuzzlePieces.h"
#include "puzzles/popups/PuzzleRewardFlow.h"

#include <numeric>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Puzzles");

std::pair<int, int> IndexOf(GameEntity puzzle) {
    return {puzzle.puzzleIndex().PackIndex, puzzle.puzzleIndex().PuzzleIndex};
}

/// A state that does not read is logged and taken as empty; its complete key still stands.
std::vector<int> ReadState(const StorageKey& key) {
    // With nothing stored, the default is the JSON of an empty list, so a new player takes the
    // normal path and not the error path.
    const std::string text = UserData::Read(key, JsonHelper::ToJson(std::vector<int>()));
    try {
        const std::vector<int> state = JsonHelper::FromJson<int>(text, key.ToString());
        std::vector<int> set = PuzzlePieces::AsSet(state);
        // Compares sizes only, so order alone gives no warning: 3, 0 becomes 0, 3 silently, while
        // 0, 0, 3 loses an entry and is logged. Indices above the puzzle's piece count are kept
        // here; PuzzlePieces::Owned leaves them out when counting.
        if (set.size() != state.size()) {
            Log.Warn("{} holds negative or repeated pieces, which are dropped: {}", key.ToString(), text);
        }
        return set;
    } catch (const std::exception& error) {
        Log.Error("{}; the puzzle starts without pieces", error.what());
        return {};
    }
}

} // namespace

void InitializePuzzlesSystem::Initialize() {
    const IBrevanorConfig& config = _contexts.config.brevanor();
    // Throws on a bad config, so it runs before any entity is made.
    CheckPuzzleConfig(config);
    const std::vector<Brevanor::PuzzlePack>& packs = config.PuzzlePacks();
    for (int pack = 0; pack < std::ssize(packs); ++pack) {
        const GameEntity packEntity = _contexts.game.CreateEntity();
        packEntity.AddPuzzlePack(pack);
        // The record is copied into shared ownership, so the entity does not point into the
        // config's list.
        packEntity.AddPuzzlePackData(std::make_shared<const Brevanor::PuzzlePack>(packs[pack]));
        for (int puzzle = 0; puzzle < std::ssize(packs[pack].Puzzles); ++puzzle) {
            const GameEntity puzzleEntity = _contexts.game.CreateEntity();
            puzzleEntity.AddPuzzleIndex(pack, puzzle);
            puzzleEntity.AddPuzzleData(
                std::make_shared<const Brevanor::PuzzleData>(packs[pack].Puzzles[puzzle]));
        }
    }
}

PuzzleStateUserDataSystem::PuzzleStateUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::PuzzleState().Added()),
      _puzzles(contexts.game.GetGroup(GameMatcher::PuzzleData())) {}

void PuzzleStateUserDataSystem::Initialize() {
    for (const GameEntity puzzle : _puzzles.GetEntities()) {
        const auto [pack, index] = IndexOf(puzzle);
        // Set even when empty, so that every puzzle in the group has a state from here on.
        puzzle.ReplacePuzzleState(ReadState(PuzzleKeys::State(pack, index)));
        const int pieces = PuzzlePieces::Count(puzzle);
        if (PuzzlePieces::IsFull(puzzle.puzzleState().Value, pieces)) {
            puzzle.isPuzzleCompleted(true);
        } else if (UserData::Read(PuzzleKeys::Complete(pack, index), 0) == 1) {
            // Lists every index of the puzzle: 3 pieces give 0, 1, 2.
            std::vector<int> all(pieces);
            std::iota(all.begin(), all.end(), 0);
            puzzle.ReplacePuzzleState(all);
            puzzle.isPuzzleCompleted(true);
        }
    }
}

void PuzzleStateUserDataSystem::Execute(const Entities& puzzles) {
    for (const GameEntity puzzle : puzzles) {
        const auto [pack, index] = IndexOf(puzzle);
        // A set, whichever order the pieces came in.
        std::vector<int>& state = puzzle.puzzleState().Value;
        // Sorts the component's own list in place. Going through ReplacePuzzleState would signal
        // another change to this same system.
        std::ranges::sort(state);
        UserData::Write(PuzzleKeys::State(pack, index), JsonHelper::ToJson(state));
        if (PuzzlePieces::IsFull(state, PuzzlePieces::Count(puzzle))) {
            puzzle.isPuzzleCompleted(true);
            // Written only once the puzzle is full, and not cleared here if the state shrinks
            // later. Initialize relies on it to restore the pieces.
            UserData::Write(PuzzleKeys::Complete(pack, index), 1);
        }
    }
}

void FirstClaimedPuzzlePieceUserDataSystem::Initialize() {
    const int packs = static_cast<int>(_contexts.config.brevanor().PuzzlePacks().size());
    for (int pack = 0; pack < packs; ++pack) {
        for (const GameEntity puzzle : _contexts.game.GetEntitiesWithPuzzleIndex(pack)) {
            const auto [_, index] = IndexOf(puzzle);
            // -1 stands for no claim yet. It cannot be 0, which is a valid count for a player who
            // has completed no level.
            puzzle.ReplacePuzzlePackFirstClaimLevel(UserData::Read(PuzzleKeys::FirstClaim(pack, index), -1));
        }
    }
}

void FirstClaimedPuzzlePieceUserDataSystem::Execute(const Entities& puzzles) {
    for (const GameEntity puzzle : puzzles) {
        // Skips a puzzle that has no piece, whose stored level has not been read yet, or whose
        // claim is already noted. If the first piece comes after 12 levels, 12 is kept, and the
        // second piece finds it and changes nothing.
        if (puzzle.puzzleState().Value.empty() || !puzzle.hasPuzzlePackFirstClaimLevel() ||
            puzzle.puzzlePackFirstClaimLevel().Level != -1) {
            continue;
        }
        const auto [pack, index] = IndexOf(puzzle);
        const int completed = LevelService::CompletedLevels();
        puzzle.ReplacePuzzlePackFirstClaimLevel(completed);
        UserData::Write(PuzzleKeys::FirstClaim(pack, index), completed);
    }
}

void UnlockCompletePackSkinsSystem::Initialize() {
    const int packs = static_cast<int>(_contexts.config.brevanor().PuzzlePacks().size());
    for (int pack = 0; pack < packs; ++pack) {
        // Asked again at every start for each finished pack, including those whose skin was
        // unlocked before, so unlocking has to bear repetition.
        if (PuzzleRewardFlow::IsPackComplete(_contexts.game, pack)) {
            PuzzleRewardFlow::UnlockRewardSkin(_contexts.game, pack, false);
        }
    }
}

} // namespace Tolvane
