// The game's clock.
#pragma once

#include "app/Service.h"
#include "engine/core/DateTime.h"

#include <memory>
#include <string>

namespace Tolvane {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual engine::DateTime Now() const = 0;
    virtual engine::DateTime UtcNow() const = 0;
    /// The seconds since the previous frame, times the time scale.
    virtual float DeltaTime() const = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
};

/// Reads the device's clock and the engine's frame time.
class UnityTimeProvider final : public ITimeProvider {
public:
    engine::DateTime Now() const override;
    engine::DateTime UtcNow() const override;
    float DeltaTime() const override;
    float TimeScale() const override;
    void SetTimeScale(float scale) override;
};

class TimeService : public Service<TimeService> {
public:
    explicit TimeService(std::unique_ptr<ITimeProvider> timeProvider)
        : _timeProvider(std::move(timeProvider)) {}

    engine::DateTime Now() const { return _timeProvider->Now(); }
    engine::DateTime UtcNow() const { return _timeProvider->UtcNow(); }
    float DeltaTime() const { return _timeProvider->DeltaTime(); }
    float TimeScale() const { return _timeProvider->TimeScale(); }
    void SetTimeScale(float scale) { _timeProvider->SetTimeScale(scale); }

    /// The whole seconds since 1970 by the device's clock.
    static int UnixSeconds();

    /// The two largest units of the span, for a countdown: "1d 5h", "3h 7m", "59m 59s", "42s".
    static std::string GetReadableTimeSpan(engine::DateTime startDate, engine::DateTime endDate);

    /// The first such weekday from `start` on, at the same time of day.
    static engine::DateTime GetNextWeekday(engine::DateTime start, engine::DayOfWeek day);

    /// The moment to store in place of `stored`, from which the player's time (a recharge, a rest, a wait
    /// for a free retry) is counted: it moves only forwards. A moment taken from a clock that was set back
    /// would count the hour between them a second time once the clock is set right.
    static engine::DateTime NeverEarlier(engine::DateTime stored, engine::DateTime now);

private:
    std::unique_ptr<ITimeProvider> _timeProvider;
};

} // namespace Tolvane
