// Cutting and rewriting text.
#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // The <= admits an empty piece at the very end: with Keep, "a," gives "a" and "", and an empty
    // text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        // When no separator is left, npos is cut to the text's size; start then passes the end and
        // the loop stops.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement) {
    std::string result;
    // An empty sought text would be found at 0 forever, so it leaves the text as it is.
    while (!sought.empty()) {
        const std::size_t position = text.find(sought);
        if (position == std::string_view::npos) {
            break;
        }
        result.append(text.substr(0, position)).append(replacement);
        // Matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
        text.remove_prefix(position + sought.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace engine
