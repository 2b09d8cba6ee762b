// The small values that the puzzle components hold.
#pragma once

namespace Tolvane {

/// Names one puzzle.
struct PuzzleIndexData {
    int PackIndex = 0;
    int PuzzleIndex = 0;

    bool operator==(const PuzzleIndexData&) const = default;
};

/// The player's part in the smaller-puzzles experiment. Stored as its number.
enum class ExpStatus {
    /// Not enrolled; decided again at the next start.
    None,
    /// The player already owned pieces.
    NotValid,
    Enabled,
};

} // namespace Tolvane
