// Reads a record's fields from the remote values.
#include "model/records/RemoteBinding.h"

#include "engine/assets/Field.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Tolvane {

namespace {

constexpr engine::Logger Log("RemoteBinding");
/// Of a value that does not convert, for the log.
constexpr std::size_t LongestQuote = 40;

// Changes only the letters A to Z, whatever the locale, and passes other bytes through, negative
// `char` values included.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The whole trimmed word must match: "Yes" gives true and "OFF" false, while "2" or an empty text
// gives no value, which `Assign` treats as a failed conversion.
std::optional<bool> ParseBool(std::string_view text) {
    std::string word(engine::Trim(text));
    std::ranges::transform(word, word.begin(), Lower);
    if (word == "true" || word == "yes" || word == "on" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "off" || word == "0") {
        return false;
    }
    return std::nullopt;
}

template <class T>
void KeepDesignerAtLeast(const engine::Field& file, std::string_view name, T& field, T least) {
    // NaN fails every comparison, so it is asked for the other way round.
    if (!(field >= least)) {
        const std::shared_ptr<const std::string>& path = file.Value().File;
        Log.Warn("{}: {} is {}, which is below {}; it is read as {}", path ? *path : "(no file)", name, field,
                 least, least);
        // Comes after the warning, which still has to quote the designer's own number.
        field = least;
    }
}

} // namespace

RemoteBinding::RemoteBinding(std::string_view stem, const platform::ConfigValues& values)
    : _stem(stem), _values(values) {}

// All the readers end here and differ only in `parse`, which returns an empty optional to refuse a
// text. The field is written only on success. The cast to `T` checks nothing, so any limit on the
// range has to be enforced inside `parse`.
template <class T, class Parse>
void RemoteBinding::Assign(std::string_view name, T& field, Parse parse, std::string_view kind) const {
    const std::string key = fmt::format("{}_{}", _stem, name);
    if (const auto entry = _values.find(key); entry != _values.end()) {
        // Tests whether there is a value, not the value itself, so a parsed false or 0 is still
        // assigned.
        if (const auto value = parse(entry->second.StringValue)) {
            field = static_cast<T>(*value);
            return;
        }
        // The line below is the same for a key that was not sent at all.
        const std::string& text = entry->second.StringValue;
        Log.Warn("The remote value {} is \"{}\"{}, which is no {}", key, text.substr(0, LongestQuote),
                 text.size() > LongestQuote ? "..." : "", kind);
    }
    // Reached both for an absent key and after the warning above. The name is logged with a small
    // first letter, "MaxCount" as "maxCount", and must not be empty because its first character is
    // read.
    Log.Error(
        "{}{} could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?",
        Lower(name.front()), name.substr(1));
}

void RemoteBinding::Read(std::string_view name, bool& field) const {
    Assign(name, field, ParseBool, "truth value");
}

// With 3000000000 the cast in `Assign` leaves -1294967296; `ReadPositive` and `ReadAtLeast` refuse
// such a number instead.
void RemoteBinding::Read(std::string_view name, int& field) const {
    Assign(name, field, engine::ParseInt64, "whole number");
}

void RemoteBinding::Read(std::string_view name, float& field) const {
    Assign(name, field, engine::ParseFloat, "number");
}

void RemoteBinding::ReadPositive(std::string_view name, float& field) const {
    const auto positive = [](const std::string& text) -> std::optional<float> {
        const std::optional<float> value = engine::ParseFloat(text);
        // Infinity would pass the comparison with 0, so finiteness is asked for separately.
        return value && std::isfinite(*value) && *value > 0 ? value : std::nullopt;
    };
    Assign(name, field, positive, "number above 0");
}

void RemoteBinding::ReadPositive(std::string_view name, int& field) const {
    const auto positive = [](const std::string& text) -> std::optional<std::int64_t> {
        const std::optional<std::int64_t> value = engine::ParseInt64(text);
        // The upper bound is checked while the number still has 64 bits: 2147483648 is refused
        // here, where the cast would make it negative.
        return value && *value > 0 && *value <= std::numeric_limits<int>::max() ? value : std::nullopt;
    };
    Assign(name, field, positive, "whole number above 0");
}

// A refused value is not raised to `least`, unlike in `KeepAtLeast`: with a least of 0, "-5"
// leaves the field as it was.
void RemoteBinding::ReadAtLeast(std::string_view name, int& field, int least) const {
    const auto inRange = [least](const std::string& text) -> std::optional<std::int64_t> {
        const std::optional<std::int64_t> value = engine::ParseInt64(text);
        return value && *value >= least && *value <= std::numeric_limits<int>::max() ? value : std::nullopt;
    };
    // The formatted text is a temporary that lives until `Assign` returns, long enough for the
    // view that it takes.
    Assign(name, field, inRange, fmt::format("whole number of {} or more", least));
}

void RemoteBinding::ReadAtLeast(std::string_view name, float& field, float least) const {
    const auto inRange = [least](const std::string& text) -> std::optional<float> {
        const std::optional<float> value = engine::ParseFloat(text);
        return value && std::isfinite(*value) && *value >= least ? value : std::nullopt;
    };
    Assign(name, field, inRange, fmt::format("number of {} or more", least));
}

void KeepAtLeast(const engine::Field& file, std::string_view name, int& field, int least) {
    KeepDesignerAtLeast(file, name, field, least);
}

void KeepAtLeast(const engine::Field& file, std::string_view name, float& field, float least) {
    KeepDesignerAtLeast(file, name, field, least);
}

// This parse accepts every text, so an empty one that was sent replaces the field, and only an
// absent key is logged.
void RemoteBinding::Read(std::string_view name, std::string& field) const {
    Assign(
        name, field, [](const std::string& text) { return std::optional(text); }, "text");
}

} // namespace Tolvane
