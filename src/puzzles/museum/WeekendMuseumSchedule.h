// The weekend museum's calendar, in the device's local civil dates.
#pragma once

#include "engine/core/DateTime.h"

#include <optional>

namespace Tolvane::WeekendMuseumSchedule {

/// The first Saturday on or after the day of `now`, at midnight.
engine::DateTime FirstStart(engine::DateTime now);

/// Weeks since the start Saturday, changing every Saturday at midnight; 0 on the days before it.
int WeekIndex(engine::DateTime start, engine::DateTime now);

/// Saturday midnight up to Monday midnight, whatever the start date.
bool IsWeekend(engine::DateTime now);

/// Which entry of the piece sequence the level after `completed` weekend levels carries: one on every
/// `requiredLevels`-th level, at most four a weekend, and none when `requiredLevels` is 0 or less.
std::optional<int> DuePiece(int completed, int requiredLevels);

} // namespace Tolvane::WeekendMuseumSchedule
