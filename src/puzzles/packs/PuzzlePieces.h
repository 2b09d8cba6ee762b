// A puzzle's state read as the set of pieces it owns.
#pragma once

#include "model/Entities.h"

#include <vector>

namespace Tolvane::PuzzlePieces {

/// The pieces of the puzzle's designer record.
int Count(GameEntity puzzle);

/// The distinct indices below the piece count. A state may hold more (an experiment that shrank the
/// puzzle, a damaged save), and those neither fill the puzzle nor make it complete.
int Owned(const std::vector<int>& state, int pieceCount);
inline bool IsFull(const std::vector<int>& state, int pieceCount) {
    return Owned(state, pieceCount) >= pieceCount;
}
bool IsFull(GameEntity puzzle);
bool Owns(GameEntity puzzle, int piece);

/// Ascending, without negative or repeated indices.
std::vector<int> AsSet(std::vector<int> state);

} // namespace Tolvane::PuzzlePieces
