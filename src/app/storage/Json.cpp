/*
 * Builds the JSON text token by token in one string. Opening brackets, keys and values go through
 * Append, which decides on a comma from the last character written, while closing brackets are
 * added directly so that no comma comes before them.
 */
#include "app/storage/Json.h"

#include "engine/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Tolvane::detail {

void JsonWriter::Write(bool value) {
    Append(value ? "true" : "false");
}

void JsonWriter::Write(int value) {
    Append(std::to_string(value));
}

void JsonWriter::Write(std::int64_t value) {
    Append(std::to_string(value));
}

// JSON has no infinity and no NaN, and one such number would make the whole text unreadable.

void JsonWriter::Write(float value) {
    Append(fmt::to_string(std::isfinite(value) ? value : 0));
}

void JsonWriter::Write(double value) {
    Append(fmt::to_string(std::isfinite(value) ? value : 0));
}

void JsonWriter::Write(const std::string& value) {
    // The replace handler turns invalid UTF-8 into U+FFFD, where the library's default would
    // throw.
    Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Append(std::string_view token) {
    // A string's own last character cannot mislead this test, since its token ends in a quote.
    if (!_text.empty() && _text.back() != '[' && _text.back() != '{' && _text.back() != ':') {
        _text += ',';
    }
    _text += token;
}

void JsonWriter::WriteKey(std::string_view& names) {
    // From "a, b" this takes "a" and leaves " b", whose blank the next call trims. The last name
    // has no comma after it, so both ends are capped at the size.
    const std::size_t end = std::min(names.find(','), names.size());
    Append(fmt::format("\"{}\":", engine::Trim(names.substr(0, end))));
    names.remove_prefix(std::min(end + 1, names.size()));
}

} // namespace Tolvane::detail
