// The keys and values of one text asset.
#include "services/localization/TextTable.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Tolvane {

using engine::ReplaceAll;
using engine::Trim;

namespace {

// Parses the text of one asset into a map of values and a list of keys, and answers look-ups from
// them. The constructor drops a leading byte order mark, lets ContentLines pick the lines that
// count, joins the continued ones and hands each finished entry to Define. References are expanded
// in Find and not while parsing, so a value may refer to a key that is defined further down.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ReferenceStart = "${";

struct ContentLine {
    /// Counted from 1, for messages.
    int Number;
    std::string_view Text;
};

/// The lines that are neither blank nor comments, without their leading spaces. A lone carriage return
/// also ends a line, though not for the count.
std::vector<ContentLine> ContentLines(std::string_view text) {
    std::vector<ContentLine> lines;
    int number = 0;
    for (const std::string_view counted : engine::Split(text, "\n", engine::EmptyPieces::Keep)) {
        ++number;
        for (std::string_view line : engine::Split(counted, "\r")) {
            // For a line of nothing but spaces the search gives npos. The minimum turns that into
            // the whole length, as removing more than the view holds is undefined.
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            // Skipped lines never reach the joining in the constructor, so a comment between two
            // halves of a continued entry does not break it.
            if (!Trim(line).empty() && !line.starts_with('#')) {
                lines.push_back({number, line});
            }
        }
    }
    return lines;
}

/// The name in the reference that `text` starts with: at least one character, all on one line. Else empty.
std::string_view ReferenceName(std::string_view text) {
    if (!text.starts_with(ReferenceStart)) {
        return {};
    }
    text.remove_prefix(ReferenceStart.size());
    // The search starts at 1 so that a name has at least one character: "${}" alone is no
    // reference.
    const std::size_t end = text.find('}', 1);
    // Without a closing brace `end` is npos, which is less than nothing, so the result is empty in
    // that case too.
    return end < text.find('\n') ? text.substr(0, end) : std::string_view();
}

} // namespace

TextTable::TextTable(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::string joined;
    int firstLine = 0;
    for (const auto& [number, line] : ContentLines(text)) {
        if (joined.empty()) {
            // An entry spread over several lines is reported under the line it starts on.
            firstLine = number;
        }
        joined += line;
        if (joined.ends_with('\\')) {
            joined.pop_back();
        } else {
            Define(joined, firstLine);
            joined.clear();
        }
    }
}

std::optional<std::string> TextTable::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        return std::nullopt;
    }
    std::string text;
    for (std::string_view rest = entry->second; !rest.empty();) {
        const std::string_view name = ReferenceName(rest);
        // Either a whole reference or a single byte: for "${a}" the length is 2 + 1 + 1 = 4. Every
        // round thus removes something, and the loop ends.
        const std::string_view piece =
            rest.substr(0, name.empty() ? 1 : ReferenceStart.size() + name.size() + 1);
        const auto referenced = name.empty() ? _values.end() : _values.find(name);
        // An unknown name leaves the reference in the text as written. A known one adds the stored
        // value without scanning it again, so keys that refer to each other cannot loop.
        text += referenced == _values.end() ? piece : referenced->second;
        rest.remove_prefix(piece.size());
    }
    return text;
}

void TextTable::Define(std::string_view line, int number) {
    // Only the first "=" separates: "a = b = c" gives the key "a" and the value "b = c".
    const std::size_t separator = line.find('=');
    if (separator == std::string_view::npos) {
        throw engine::Error("line {}: Invalid key: {}", number, line);
    }
    const std::string key(Trim(line.substr(0, separator)));
    const std::string_view value = Trim(line.substr(separator + 1));
    // The value was trimmed before this, so a line break written as an escape at its end survives.
    // A repeated key takes the later value but keeps its first place in the key list.
    if (_values.insert_or_assign(key, ReplaceAll(ReplaceAll(value, "\\n", "\n"), "\\t", "\t")).second) {
        _keys.push_back(key);
    }
}

} // namespace Tolvane
