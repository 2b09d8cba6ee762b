// Dates and durations in ticks of 100 ns, counted from the first of January of the year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A duration. Arithmetic stops at about 14,000 years either way instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    TimeSpan() = default;
    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    std::int64_t Ticks() const { return _ticks; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    /// The parts as a clock would show them; all negative for a negative duration.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment from the year 1 to the year 9999, with no time zone of its own. Arithmetic stops at both ends.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The earliest moment.
    DateTime() = default;
    /// Throws for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Reads "yyyy-MM-dd", optionally followed by "T" or a blank, "HH:mm:ss" and "Z".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads what ToString writes for a pattern of yyyy, MM, dd and optionally HH, mm and ss.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Fills in yyyy, MM, dd, HH, mm, ss and fff; all other characters stay.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace engine
