/*
 * Writes play times and countdowns as text and compares the device's clock with the event's start
 * and end. A countdown measures its span once, when it is built.
 */
#include "puzzles/events/EventLevelsTimes.h"

#include "app/time/TimeService.h"
#include "levels/LevelService.h"
#include "model/Contexts.h"
#include "services/localization/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Tolvane {

using engine::DateTime;
using engine::TimeSpan;

std::string FormatEventLevelsTime(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

// Both ends are exclusive, so the exact moment of the start or the end is not open.
bool IsEventOpen() {
    const DateTime now = TimeService::Instance().Now();
    return LevelService::GetEventStartTime() < now && now < LevelService::GetEventEndTime();
}

bool IsEventBeforeStart() {
    return TimeService::Instance().Now() < LevelService::GetEventStartTime();
}

EventCountdown::EventCountdown(DateTime to) : _left(to - TimeService::Instance().Now()) {}

std::string EventCountdown::Text(DaysAndHours daysAndHours, Clock clock) const {
    const Localization& texts = *Contexts::sharedInstance().app.localization().value;
    // With 2:00:00 left the days and hours are written; with 1:59:59 left it is the clock,
    // "01:59:59".
    if (!IsTicking()) {
        return (texts.*daysAndHours)(std::to_string(_left.Days()), std::to_string(_left.Hours()));
    }
    return (texts.*clock)(fmt::format("{:02}:{:02}:{:02}", _left.Hours(), _left.Minutes(), _left.Seconds()));
}

} // namespace Tolvane
