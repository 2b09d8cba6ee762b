// How the event levels write times, and when the event is open.
#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

namespace Tolvane {

class Localization;

/// A time of play as the minutes and seconds of its span: 75.4 s is "01:15". The hours of a run of an hour
/// or more are not shown, so 3,700 s is "01:40".
std::string FormatEventLevelsTime(double seconds);

/// Whether the event is open now, on the device's local clock: after its start and before its end.
bool IsEventOpen();
/// Whether the event is still to come.
bool IsEventBeforeStart();

/// The text of a countdown from now to a moment of the event, which a view writes with its own pair of
/// keys: days and hours while more than two hours are left, else the clock, which ticks every second.
class EventCountdown {
public:
    using DaysAndHours = std::string (Localization::*)(std::string_view, std::string_view) const;
    using Clock = std::string (Localization::*)(std::string_view) const;

    explicit EventCountdown(engine::DateTime to);

    /// Whether the text shows the clock, and so needs writing again every second.
    bool IsTicking() const { return _left.Days() <= 0 && _left.Hours() <= 1; }
    std::string Text(DaysAndHours daysAndHours, Clock clock) const;

private:
    engine::TimeSpan _left;
};

} // namespace Tolvane
