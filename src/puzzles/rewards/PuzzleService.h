// Which puzzle piece the player is offered next: the unlock sequence first, then a random open puzzle.
#pragma once

#include "model/values/PuzzleTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

/// A piece of a puzzle, or no puzzle and piece -1.
struct PuzzleReward {
    std::optional<PuzzleIndexData> Puzzle;
    int Piece = -1;

    explicit operator bool() const { return Puzzle.has_value(); }
};

/// Runs on the shared contexts. No operation ever names a piece that is owned, or a puzzle that is full.
class PuzzleService {
public:
    /// The head of the unlock sequence, if it names a puzzle with a piece left.
    static bool TryGetRewardFromSequence(PuzzleReward& reward);
    /// A random open puzzle; see the source for which packs come first.
    static PuzzleReward GetRandomReward();
    /// A piece index in [0, count) that `owned` lacks, or -1. Sorts `owned` in place.
    static int RandomExceptList(int count, std::vector<int>& owned);
    /// A random puzzle of the pack that is not full, or -1.
    static int RandomUncompletedPuzzle(int packIndex);
    /// The puzzles of the pack that are not full, judged by their pieces, in order.
    static std::vector<int> UncompletedPuzzles(int packIndex);

    /// What a reward box does to give a piece: draws one and makes it the offer, to be claimed by the
    /// puzzle popup, after which no level-complete popup follows. False when no piece is left to give.
    static bool OfferBoxPiece(const std::string& location, const std::string& method);
};

} // namespace Tolvane
