// The orders in which a person who does not look closely tends to pull the pins.
#pragma once

#include "game/level/LevelData.h"

#include <array>
#include <optional>
#include <string_view>

namespace Tolvane::Workshop {

enum class Habit { TopDown, NearestCupFirst, BombsLast, ColouredFirst };

inline constexpr std::array AllHabits{Habit::TopDown, Habit::NearestCupFirst, Habit::BombsLast,
                                      Habit::ColouredFirst};

/// A short name for a column of the report.
std::string_view NameOf(Habit habit);

/// The pins' ids in the order of the habit, or none where the level gives the habit nothing to go by: bombs
/// last in a level without bombs, or coloured first where no ball is grey, would only be top to bottom again.
std::optional<std::vector<int>> OrderOf(Habit habit, const LevelDataContainer& level);

/// Whether the hints begin an order that the habit would pull anyway.
bool HintsFollow(Habit habit, const LevelDataContainer& level);

} // namespace Tolvane::Workshop
