// The texts of one language, by key.
#include "services/localization/Localization.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Tolvane {

using engine::ReplaceAll;

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";

/// Joins each word of one of the letters to the word after it.
std::string KeepWithTheNext(const std::string& text, std::string_view letters) {
    const auto isLetter = [](char character) {
        // Any byte of a multi-byte character counts, so that "ź w" is not taken for a word of one letter.
        return (character & 0x80) != 0 || std::isalnum(static_cast<unsigned char>(character)) != 0;
    };
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool endsOneLetterWord = text[i] == ' ' && i > 0 &&
                                       std::ranges::count(letters, text[i - 1]) > 0 &&
                                       (i == 1 || !isLetter(text[i - 2]));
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
