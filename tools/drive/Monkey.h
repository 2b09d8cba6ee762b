// A player without a plan.
#pragma once

#include "engine/core/Random.h"

namespace Tolvane::Drive {

class Driver;

/// Makes that many random taps, drags, backs, pauses and clock jumps. The game is left in the foreground.
void RunMonkey(Driver& driver, engine::Random& random, int eventCount);

} // namespace Tolvane::Drive
