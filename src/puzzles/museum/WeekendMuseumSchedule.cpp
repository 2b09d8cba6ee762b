/*
 * Works out the museum's dates and due pieces from the arguments alone, so the callers supply the
 * clock and the counts.
 */
#include "puzzles/museum/WeekendMuseumSchedule.h"

#include "app/time/TimeService.h"
#include "puzzles/packs/PuzzlePacks.h"

#include <cstdint>

namespace Tolvane::WeekendMuseumSchedule {

using engine::DayOfWeek;

engine::DateTime FirstStart(engine::DateTime now) {
    return TimeService::GetNextWeekday(now.Date(), DayOfWeek::Saturday);
}

// Day 6 is still week 0 and day 7 is week 1. Three days before the start also give 0, as the
// division drops the fraction, but a full week before gives -1.
int WeekIndex(engine::DateTime start, engine::DateTime now) {
    constexpr int DaysPerWeek = 7;
    // Both are local dates without a zone, so a day is a civil day here, also across a change of clocks.
    return (now - start).Days() / DaysPerWeek;
}

bool IsWeekend(engine::DateTime now) {
    const engine::DateTime today = now.Date();
    // Searching from yesterday lets Sunday find the Saturday just gone. On a Monday it finds the
    // coming Saturday, so the test fails.
    const engine::DateTime from = TimeService::GetNextWeekday(today.AddDays(-1), DayOfWeek::Saturday);
    const engine::DateTime until = TimeService::GetNextWeekday(today, DayOfWeek::Monday);
    return from <= now && now < until;
}

std::optional<int> DuePiece(int completed, int requiredLevels) {
    if (requiredLevels <= 0 || completed < 0) {
        return std::nullopt;
    }
    // With 3 required levels, 2 completed give 1 against 0, so entry 0 is due; 3 completed give 1
    // against 1, so none is. The sum is 64 bits wide so that the largest count cannot overflow.
    const std::int64_t next = (std::int64_t{completed} + 1) / requiredLevels;
    if (next > completed / requiredLevels && next <= PuzzlePacks::MuseumPiecesPerWeekend) {
        return static_cast<int>(next) - 1;
    }
    return std::nullopt;
}

} // namespace Tolvane::WeekendMuseumSchedule
