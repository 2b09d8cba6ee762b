/*
 * Parses numbers through one template over std::from_chars and converts doubles to integers
 * through another. The public functions only choose the type. Parsing trims the text first, then
 * demands that the number uses up all that is left.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where dropping it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // Casting a double outside the integer's range is undefined, so both ends are settled first.
    // The largest int64 rounds up to 2^63 as a double, hence >= and not >.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

int SaturateToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t SaturateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly: 2147483647 + 1 becomes 2147483648.0, which
    // saturates to 2147483647.
    return SaturateToInt(static_cast<double>(a) + b);
}

} // namespace engine
