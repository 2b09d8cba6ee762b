/*
 * Reads the system clock, unless a simulated moment is set, and converts between UTC and the
 * device's zone with the offset that holds at the moment in question.
 */
#include "engine/core/Clock.h"

#include "engine/core/PerRun.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

PerRun<std::optional<DateTime>> simulatedNow;

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff))
                                         : TimeSpan();
}

} // namespace

DateTime Clock::UtcNow() {
    if (*simulatedNow) {
        return **simulatedNow;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

// Where +2 gives way to +1 at 01:00 UTC, local 01:30 first looks up +1 and guesses 00:30 UTC; +2
// still holds there, so the result is 23:30 UTC of the day before.
DateTime Clock::ToUtc(DateTime local) {
    // The first guess can lie on the other side of a change to summer time; the second does not.
    return local - ZoneOffsetAt(local - ZoneOffsetAt(local));
}

void Clock::Simulate(DateTime utc) {
    *simulatedNow = utc;
}

} // namespace engine
