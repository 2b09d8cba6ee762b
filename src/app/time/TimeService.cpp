/*
 * Forwards the provider's calls to the engine's clock and frame time, and does the date arithmetic
 * for timers. UnixSeconds asks the engine's clock directly, so the provider given to a TimeService
 * has no effect on it.
 */
#include "app/time/TimeService.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Tolvane {

using engine::DateTime;

DateTime UnityTimeProvider::Now() const {
    return engine::Clock::Now();
}

DateTime UnityTimeProvider::UtcNow() const {
    return engine::Clock::UtcNow();
}

float UnityTimeProvider::DeltaTime() const {
    return engine::Time::DeltaTime();
}

float UnityTimeProvider::TimeScale() const {
    return engine::Time::TimeScale();
}

void UnityTimeProvider::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

int TimeService::UnixSeconds() {
    return engine::SaturateToInt((engine::Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
}

std::string TimeService::GetReadableTimeSpan(DateTime startDate, DateTime endDate) {
    const engine::TimeSpan span = endDate - startDate;
    // The largest unit that is at least 1 picks the format, so 90 minutes reads "1h 30m".
    if (span.Days() >= 1) {
        return fmt::format("{}d {}h", span.Days(), span.Hours());
    }
    if (span.Hours() >= 1) {
        return fmt::format("{}h {}m", span.Hours(), span.Minutes());
    }
    if (span.Minutes() >= 1) {
        return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    }
    // A negative number of seconds, as when the end has passed, shows as 0.
    return fmt::format("{}s", std::max(0, span.Seconds()));
}

DateTime TimeService::GetNextWeekday(DateTime start, engine::DayOfWeek day) {
    // Adding a week keeps the remainder from going negative: from Friday to Monday is -4, which
    // becomes 3 days. The same weekday gives 0 and so returns the start itself.
    constexpr int DaysPerWeek = 7;
    return start.AddDays((static_cast<int>(day) - static_cast<int>(start.Weekday()) + DaysPerWeek) %
                         DaysPerWeek);
}

DateTime TimeService::NeverEarlier(DateTime stored, DateTime now) {
    return std::max(stored, now);
}

} // namespace Tolvane
