// Whether the player can see the level and get at its pins.
#pragma once

#include "game/level/LevelData.h"

#include <optional>

namespace Tolvane::Workshop {

/// What keeps a tap anywhere on the pin's ring from being a sure thing just now, if anything does.
std::optional<std::string> RingFault(const LineData& pin);

/// Likewise, what hides the cup.
std::optional<std::string> CupFault(const LevelDataContainer& level);

} // namespace Tolvane::Workshop
