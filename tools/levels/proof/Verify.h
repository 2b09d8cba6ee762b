// The proof that levels are fair: `brevanor-levels verify`.
#pragma once

#include "levels/proof/Selection.h"

namespace Tolvane::Workshop {

/// Puts each level through its trials, following its hints `runs` times. Prints a row for each and tells
/// whether all passed.
bool Verify(const Selection& selection, int runs);

} // namespace Tolvane::Workshop
