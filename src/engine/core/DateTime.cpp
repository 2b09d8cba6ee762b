/*
 * Keeps durations and moments as tick counts and turns them into calendar parts and text and back.
 * Calendar dates enter through one check, Compose; where it finds no date, the constructor throws
 * and the two parsers return nothing. Results are built by FromTicks, whose clamping makes the
 * arithmetic stop at the ends instead of wrapping.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

/// Half the range of the tick type, so that the sum of two durations still fits.
constexpr std::int64_t LongestSpan = (std::int64_t{1} << 62U) - 1;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

// The division drops the time of day. It rounds down because a DateTime never holds negative
// ticks.
std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked before the chrono types are built, because those keep month and day
    // in small unsigned fields that cannot hold every int. What passes can still be a day like 30
    // February, which ok() refuses.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok()) {
        return std::nullopt;
    }
    // 01:02:03 makes 3723 seconds. That part is at most 86,399, so it fits an int until the tick
    // constant widens the product.
    return DateTime::FromTicks((std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
                               ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond);
}

} // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span._ticks = std::clamp(ticks, -LongestSpan, LongestSpan);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, so a product just short of a whole tick does not lose it.
    return FromTicks(SaturateToInt64(std::round(seconds * TicksPerSecond)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = Compose(year, month, day, hour, minute, second);
    if (!moment) {
        throw Error("There is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    }
    *this = *moment;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    // A moment plus a span reaches at most about 3.16e18 + 4.61e18, below the 9.22e18 of the type,
    // so operators may add first and clamp here.
    moment._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00Z";
    const auto fits = [](char actual, char wanted) {
        // In the shape, 0 stands for any digit and T also accepts a blank.
        return wanted == '0' ? actual >= '0' && actual <= '9'
                             : actual == wanted || (wanted == 'T' && actual == ' ');
    };
    // Lengths 10, 19 and 20 pass: the date, the date with its time, and both with the Z. This also
    // keeps the comparison below from running past the shape.
    const bool isWhole =
        text.size() == Shape.find('T') || text.size() == Shape.find('Z') || text.size() == Shape.size();
    if (!isWhole || !std::equal(text.begin(), text.end(), Shape.begin(), fits)) {
        return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        // Parts beyond a bare date read as 0, which makes it midnight.
        return at < text.size() ? ParseInt(text.substr(at, digits)).value_or(0) : 0;
    };
    return Compose(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    const auto number = [=](std::string_view part) {
        // A part that the pattern lacks is found at npos and reads as 0: midnight for a time, but
        // refused by Compose for a year, month or day.
        const std::size_t at = pattern.find(part);
        return at < text.size() ? ParseInt(text.substr(at, part.size())).value_or(-1) : 0;
    };
    const std::optional<DateTime> date =
        Compose(number("yyyy"), number("MM"), number("dd"), number("HH"), number("mm"), number("ss"));
    // Writing the date back checks what the lookups skipped. "05/03/2024" read with "dd.MM.yyyy"
    // gives 5 March, but comes back as "05.03.2024" and is refused.
    return date && date->ToString(pattern) == text ? date : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding counts from Sunday as 0, so DayOfWeek must keep its order.
    return static_cast<DayOfWeek>(std::chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::array<std::pair<std::string_view, int>, 7> parts{{{"yyyy", Year()},
                                                                 {"MM", Month()},
                                                                 {"dd", Day()},
                                                                 {"HH", Hour()},
                                                                 {"mm", Minute()},
                                                                 {"ss", Second()},
                                                                 {"fff", TimeOfDay().Milliseconds()}}};
    std::string text(pattern);
    for (const auto& [letters, value] : parts) {
        for (std::size_t at = text.find(letters); at != text.npos; at = text.find(letters, at)) {
            // Pads to the width of the letters: the year 7 becomes 0007. Digits match no letters,
            // so searching on from the same place comes to an end.
            text.replace(at, letters.size(), fmt::format("{:0{}}", value, letters.size()));
        }
    }
    return text;
}

} // namespace engine
