// The texts of one language, by key.
#include "services/localization/Localization.h"

#include "engine/core/Strings.h"

#include <cctype>
#include <utility>

namespace Tolvane {

using engine::ReplaceAll;

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

/// Joins each word of one of the letters to the word after it. The letters are UTF-8, so a word of one
/// letter may span several bytes ("в").
std::string KeepWithTheNext(const std::string& text, std::string_view letters) {
    const auto isLetter = [](char character) {
        // Any byte of a multi-byte character counts, so that "ź w" is not taken for a word of one letter.
        return (character & 0x80) != 0 || std::isalnum(static_cast<unsigned char>(character)) != 0;
    };
    const auto isContinuation = [](char character) { return (character & 0xC0) == 0x80; };
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool endsOneLetterWord = false;
        if (text[i] == ' ' && i > 0) {
            std::size_t start = i - 1;
            while (start > 0 && isContinuation(text[start])) {
                --start;
            }
            // A whole character found among the letters starts at one of theirs, as no lead byte continues.
            const std::string_view character(text.data() + start, i - start);
            endsOneLetterWord = letters.find(character) != std::string_view::npos &&
                                (start == 0 || !isLetter(text[start - 1]));
        }
        if (endsOneLetterWord) {
            joined += NoBreakSpace;
        } else {
            joined += text[i];
        }
    }
    return joined;
}

} // namespace

Localization::Localization(std::string_view baseStrings, std::optional<std::string_view> strings,
                           std::string_view keptWithTheNext)
    : _baseProperties(baseStrings), _properties(strings.value_or("")), _keptWithTheNext(keptWithTheNext) {}

std::optional<std::string> Localization::Find(std::string_view key) const {
    if (std::optional<std::string> text = _properties.Find(key)) {
        return _keptWithTheNext.empty() ? text : KeepWithTheNext(*text, _keptWithTheNext);
    }
    return _baseProperties.Find(key);
}

std::string Localization::Item(std::string_view key) const {
    return Find(key).value_or(std::string(key));
}

std::string Localization::PuzzleName(std::string_view name) const {
    return Find("Puzzle.Name." + std::string(name)).value_or(std::string(name));
}

#define LOCALIZED_TEXT(Name, key)                                                                            \
    std::string Localization::Name() const {                                                                 \
        return Item(key);                                                                                    \
    }
#define LOCALIZED_TEXT_1(Name, key, one)                                                                     \
    std::string Localization::Name(std::string_view one) const {                                             \
        return ReplaceAll(Item(key), "${" #one "}", one);                                                    \
    }
#define LOCALIZED_TEXT_2(Name, key, one, two)                                                                \
    std::string Localization::Name(std::string_view one, std::string_view two) const {                       \
        return ReplaceAll(ReplaceAll(Item(key), "${" #one "}", one), "${" #two "}", two);                    \
    }
#include "services/localization/TextKeys.inc"

} // namespace Tolvane
