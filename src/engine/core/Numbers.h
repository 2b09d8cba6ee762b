// Reading numbers from text and converting between them, whatever the locale and the input.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The whole text as a number, blanks around it and a plus sign allowed. Nothing for rubbish, for a value
/// out of range, and for infinity and NaN. To write a number use fmt, which ignores the locale too.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);

/// Cuts off the fraction and stops at the ends of the range. NaN gives 0.
int SaturateToInt(double value);
std::int64_t SaturateToInt64(double value);
int SaturatingAdd(int a, int b);

} // namespace engine
