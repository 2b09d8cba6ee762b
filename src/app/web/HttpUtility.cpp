/*
 * Cuts a query at "&" and each piece at "=" before it decodes the halves, so an escaped %26 or %3D
 * lands inside a key or value instead of splitting it. ToString joins the pairs in the map's key
 * order.
 */
#include "app/web/HttpUtility.h"

#include "engine/core/Strings.h"

#include <charconv>

namespace Tolvane::HttpUtility {
namespace {

/// An escape that is not two hexadecimal digits stays as written, and so does "+".
std::string Unescape(std::string_view text) {
    constexpr std::size_t EscapeLength = 3;
    std::string result;
    while (!text.empty()) {
        const std::string_view escape = text.substr(0, EscapeLength);
        unsigned char byte = 0;
        // The length is tested first, so the parse stays within the text. It must also reach the
        // end of the escape: "%4G" stops at the G and stays as written, while "%41" becomes "A".
        const bool isEscape =
            escape.size() == EscapeLength && escape.front() == '%' &&
            std::from_chars(escape.data() + 1, escape.data() + EscapeLength, byte, 16).ptr ==
                escape.data() + EscapeLength;
        result += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? EscapeLength : 1);
    }
    return result;
}

} // namespace

Query ParseQueryString(std::string_view query) {
    Query pairs;
    for (const std::string_view piece : engine::Split(query, "&")) {
        // Keeping empty pieces makes "a=" a pair with an empty value. "a" has one part and "a=b=c"
        // three, so both are dropped.
        if (const auto parts = engine::Split(piece, "=", engine::EmptyPieces::Keep); parts.size() == 2) {
            pairs[Unescape(parts[0])] = Unescape(parts[1]);
        }
    }
    return pairs;
}

Query ParseQueryString(Uri uri) {
    // The fragment goes first, because a "?" after "#" starts no query. Without a "#" the whole
    // text is kept.
    const std::string_view beforeFragment = uri.Text.substr(0, uri.Text.find('#'));
    const std::size_t mark = beforeFragment.find('?');
    return mark == std::string_view::npos ? Query() : ParseQueryString(beforeFragment.substr(mark + 1));
}

std::string ToString(const Query& query) {
    std::string text;
    for (const auto& [key, value] : query) {
        text.append(text.empty() ? "" : "&").append(key).append("=").append(value);
    }
    return text;
}

} // namespace Tolvane::HttpUtility
