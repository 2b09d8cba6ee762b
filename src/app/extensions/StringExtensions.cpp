/*
 * Wraps text in colour tags and respells camel case with underscores. The named colours all go
 * through Colorize, so the tag's format is kept in one place.
 */
#include "app/extensions/StringExtensions.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace Tolvane::StringExtensions {

std::string Colorize(std::string_view s, engine::Color color) {
    // Clamping keeps each channel within two hex digits: 1.5 gives FF and -1 gives 00. Alpha is
    // not written.
    const auto byte = [](float channel) { return std::lrint(engine::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       s);
}

std::string Red(std::string_view s) {
    return Colorize(s, {1, 0, 0});
}

std::string Yellow(std::string_view s) {
    // The fractions come out as exact bytes, giving FFEB04.
    return Colorize(s, {1, 235 / 255.0F, 4 / 255.0F});
}

std::string Green(std::string_view s) {
    return Colorize(s, {0, 1, 0});
}

std::string Magenta(std::string_view s) {
    return Colorize(s, {1, 0, 1});
}

std::string Blue(std::string_view s) {
    return Colorize(s, {0, 0, 1});
}

std::string Cyan(std::string_view s) {
    return Colorize(s, {0, 1, 1});
}

std::string White(std::string_view s) {
    return Colorize(s, engine::Color::White());
}

std::string Gray(std::string_view s) {
    return Colorize(s, engine::Color::Grey());
}

std::string Black(std::string_view s) {
    return Colorize(s, engine::Color::Black());
}

std::string CamelCaseToUnderscoreCase(std::string_view s) {
    std::string result;
    // Starts true so that a leading capital gets no underscore. Each later capital gets its own,
    // so "HTTPCode" becomes "h_t_t_p_code".
    bool startsWord = true;
    // The character must be unsigned, because std::isupper and its kin are undefined for negative
    // values.
    for (const unsigned char character : s) {
        if (std::isupper(character) && !startsWord) {
            result += '_';
        }
        result += static_cast<char>(std::tolower(character));
        // A capital after white space gets no underscore: "Buy Now" becomes "buy now".
        startsWord = std::isspace(character);
    }
    return result;
}

} // namespace Tolvane::StringExtensions
