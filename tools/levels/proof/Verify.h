// The proof that levels are fair: `brevanor-levels verify`.
#pragma once

#include "levels/proof/Selection.h"

#include <iosfwd>

namespace Tolvane::Workshop {

/// Puts each level through its trials, following its hints `runs` times. Prints a row for each and tells
/// whether all passed.
bool Verify(const Selection& selection, int runs, std::ostream& report);

} // namespace Tolvane::Workshop
