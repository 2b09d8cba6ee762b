/*
 * Reads a puzzle's stored list as a set, so that order, repeats and stray indices do not affect
 * what counts as complete.
 */
#include "puzzles/packs/PuzzlePieces.h"

#include "model/Contexts.h"
#include "model/values/PuzzlePack.h"

#include <algorithm>

namespace Tolvane::PuzzlePieces {

// The puzzle must have its PuzzleData.
int Count(GameEntity puzzle) {
    return static_cast<int>(puzzle.puzzleData().Value->Pieces.size());
}

// For a state of 0, 2, 2, 7 and 3 pieces, 7 is dropped and the repeat merged, which leaves 2
// owned.
int Owned(const std::vector<int>& state, int pieceCount) {
    std::vector<int> below;
    std::ranges::copy_if(state, std::back_inserter(below),
                         [pieceCount](int piece) { return piece >= 0 && piece < pieceCount; });
    return static_cast<int>(AsSet(std::move(below)).size());
}

bool IsFull(GameEntity puzzle) {
    return puzzle.hasPuzzleState() && IsFull(puzzle.puzzleState().Value, Count(puzzle));
}

bool Owns(GameEntity puzzle, int piece) {
    return puzzle.hasPuzzleState() &&
           std::ranges::find(puzzle.puzzleState().Value, piece) != puzzle.puzzleState().Value.end();
}

std::vector<int> AsSet(std::vector<int> state) {
    std::erase_if(state, [](int piece) { return piece < 0; });
    std::ranges::sort(state);
    // std::unique only drops neighbouring repeats, hence the sort before it.
    state.erase(std::unique(state.begin(), state.end()), state.end());
    return state;
}

} // namespace Tolvane::PuzzlePieces
