// The proof that levels are fair: `brevanor-levels verify`.
#pragma once

#include "levels/proof/Selection.h"

#include <iosfwd>

namespace Tolvane::Workshop {

/// How much of the proof a level is put through.
enum class ProofDepth {
    /// Every trial: the orders of pulls that win or lose, the level left alone, framed at each window shape,
    /// and its hints followed.
    Full,
    /// Only what shows that the level still plays: left alone, and its hints followed. Its difficulty, its
    /// framing at the other shapes and a challenge's limit wait for the full proof.
    Playable,
};

/// Puts each level through its trials, following its hints `runs` times. Prints a row for each and tells
/// whether all passed.
bool Verify(const Selection& selection, int runs, std::ostream& report, ProofDepth depth = ProofDepth::Full);

} // namespace Tolvane::Workshop
