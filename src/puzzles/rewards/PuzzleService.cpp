#include "puzzles/rewards/PuzzleService.h"

#include "app/random/RandomService.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "model/Contexts.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/packs/PuzzlePacks.h"
#include "puzzles/packs/PuzzlePieces.h"

#include <algorithm>

namespace Tolvane {
namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

/// Every puzzle in creation order, which is pack by pack and puzzle by puzzle. One that the experiment took
/// away is still in the group until the frame ends, and is passed over.
std::vector<GameEntity> LivePuzzles() {
    std::vector<GameEntity> puzzles = Game().GetGroup(GameMatcher::PuzzleData()).GetEntities();
    std::erase_if(puzzles,
                  [](GameEntity puzzle) { return puzzle.isDestroyed() || !puzzle.hasPuzzleState(); });
    return puzzles;
}

bool IsOpen(GameEntity puzzle) {
    return !puzzle.isPuzzleCompleted() && !PuzzlePieces::IsFull(puzzle);
}

bool HasOpenPuzzle(const std::vector<GameEntity>& puzzles, int pack) {
    return std::ranges::any_of(puzzles, [pack](GameEntity puzzle) {
        return puzzle.puzzleIndex().PackIndex == pack && IsOpen(puzzle);
    });
}

PuzzleReward PieceOf(GameEntity puzzle) {
    const int piece =
        PuzzleService::RandomExceptList(PuzzlePieces::Count(puzzle), puzzle.puzzleState().Value);
    if (piece < 0) {
        return {};
    }
    return {PuzzleIndexData{puzzle.puzzleIndex().PackIndex, puzzle.puzzleIndex().PuzzleIndex}, piece};
}

/// The candidates in the order of a shuffle by random keys, so that each draw takes the first.
std::vector<GameEntity> Shuffled(std::vector<GameEntity> puzzles) {
    std::vector<std::pair<float, GameEntity>> keyed;
    keyed.reserve(puzzles.size());
    for (const GameEntity puzzle : puzzles) {
        keyed.emplace_back(RandomService::Game().Float(), puzzle);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<float, GameEntity>::first);
    std::ranges::transform(keyed, puzzles.begin(), &std::pair<float, GameEntity>::second);
    return puzzles;
}

} // namespace

int PuzzleService::RandomExceptList(int count, std::vector<int>& owned) {
    std::ranges::sort(owned);
    const int missing = count - PuzzlePieces::Owned(owned, count);
    if (missing <= 0) {
        return -1;
    }
    const auto milliseconds = engine::Clock::UtcNow().Ticks() / engine::TimeSpan::TicksPerMillisecond;
    const int draw = engine::Random(static_cast<std::uint64_t>(milliseconds)).Range(0, missing);
    // The draw-th index below the count that is not owned, counting from 0.
    int skipped = 0;
    for (int piece = 0; piece < count; ++piece) {
        if (std::ranges::binary_search(owned, piece)) {
            continue;
        }
        if (skipped++ == draw) {
            return piece;
        }
    }
    return -1;
}

bool PuzzleService::TryGetRewardFromSequence(PuzzleReward& reward) {
    reward = {};
    GameContext& game = Game();
    if (!game.hasPuzzleUnlockSequence() || game.puzzleUnlockSequence().Value.empty()) {
        return false;
    }
    const std::string& head = game.puzzleUnlockSequence().Value.front();
    const std::vector<GameEntity> puzzles = LivePuzzles();
    const auto named = std::ranges::find_if(
        puzzles, [&head](GameEntity puzzle) { return puzzle.puzzleData().Value->Name == head; });
    // A name that no puzzle has (a remote text, or a picture the experiment took away) gives nothing here.
    if (named == puzzles.end()) {
        return false;
    }
    reward = PieceOf(*named);
    return static_cast<bool>(reward);
}

PuzzleReward PuzzleService::GetRandomReward() {
    GameContext& game = Game();
    const std::vector<GameEntity> puzzles = LivePuzzles();
    std::vector<GameEntity> candidates;
    if (game.hasPuzzleExpStatus() && game.puzzleExpStatus().Value == ExpStatus::Enabled) {
        // The experiment fills the packs in order.
        int target = 0;
        while (target < PuzzlePacks::RewardPacks - 1 && !HasOpenPuzzle(puzzles, target)) {
            ++target;
        }
        std::ranges::copy_if(puzzles, std::back_inserter(candidates), [target](GameEntity puzzle) {
            return puzzle.puzzleIndex().PackIndex == target && IsOpen(puzzle);
        });
    } else {
        const PuzzleIndexData last =
            game.hasLastClaimedPuzzle() ? game.lastClaimedPuzzle().Value : PuzzleIndexData{};
        // Both indices must differ from the last claim's, not only the pair.
        std::ranges::copy_if(puzzles, std::back_inserter(candidates), [&last](GameEntity puzzle) {
            const PuzzleIndexComponent& index = puzzle.puzzleIndex();
            return index.PackIndex != last.PackIndex && index.PuzzleIndex != last.PuzzleIndex &&
                   index.PackIndex != PuzzlePacks::Museum && IsOpen(puzzle);
        });
    }
    // Every puzzle takes part in the shuffle, so that the draws do not depend on which are candidates.
    const std::vector<GameEntity> order = Shuffled(puzzles);
    auto chosen = std::ranges::find_if(order, [&candidates](GameEntity puzzle) {
        return std::ranges::find(candidates, puzzle) != candidates.end();
    });
    if (chosen == order.end()) {
        chosen = std::ranges::find_if(puzzles, IsOpen);
        if (chosen == puzzles.end()) {
            return {};
        }
    }
    return PieceOf(*chosen);
}

int PuzzleService::RandomUncompletedPuzzle(int packIndex) {
    const std::vector<int> open = UncompletedPuzzles(packIndex);
    if (open.empty()) {
        return -1;
    }
    return open.size() == 1 ? open.front() : RandomService::Game().Element(open);
}

std::vector<int> PuzzleService::UncompletedPuzzles(int packIndex) {
    const std::vector<Brevanor::PuzzlePack>& packs =
        Contexts::sharedInstance().config.brevanor().PuzzlePacks();
    std::vector<int> open;
    if (packIndex < 0 || packIndex >= std::ssize(packs)) {
        return open;
    }
    for (int puzzle = 0; puzzle < std::ssize(packs[packIndex].Puzzles); ++puzzle) {
        const GameEntity entity = Game().GetEntityWithPuzzleIndex(packIndex, puzzle);
        const int pieces = static_cast<int>(packs[packIndex].Puzzles[puzzle].Pieces.size());
        if (entity && entity.hasPuzzleState() && !PuzzlePieces::IsFull(entity.puzzleState().Value, pieces)) {
            open.push_back(puzzle);
        }
    }
    return open;
}

bool PuzzleService::OfferBoxPiece(const std::string& location, const std::string& method) {
    const PuzzleReward reward = GetRandomReward();
    if (!reward) {
        return false;
    }
    GameContext& game = Game();
    game.ReplacePuzzlePieceReward(*reward.Puzzle, reward.Piece);
    game.ReplacePuzzlePieceUnlockTracking(location, method);
    game.isPuzzlePieceReady(true);
    game.isPuzzleSkipLevelComplete(true);
    return true;
}

} // namespace Tolvane
