// The wall clock.
#pragma once

#include "engine/core/DateTime.h"

namespace engine {

/// Every reading of the date and time goes through here, so that a test or a tool can replace it.
class Clock {
public:
    static DateTime UtcNow();
    /// The time in the device's zone.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    /// Stops the clock at a moment until the next call or the end of the run.
    static void Simulate(DateTime utc);
};

} // namespace engine
