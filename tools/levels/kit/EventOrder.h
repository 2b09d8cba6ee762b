// The event levels in the order in which a run plays them.
#pragma once

#include "levels/kit/LevelSet.h"

namespace Tolvane::Workshop {

/// Reads lines of `FAMILY VARIANT SEED`, where `#` starts a comment, into the index's list of event
/// levels. The levels are named Event001 onwards.
LevelList ReadEventOrder(std::istream& lines);

} // namespace Tolvane::Workshop
