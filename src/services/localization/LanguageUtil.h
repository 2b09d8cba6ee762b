// The languages, by the names that the device reports and the text assets bear.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

class LanguageUtil {
public:
    static std::span<const std::string_view> GetAvailableLanguages();
    /// Those that have a text asset, and then always "English", which the base texts serve.
    static std::vector<std::string_view> GetImplementedLanguages();
    /// The content of a language's text asset, or of "base", read afresh.
    static std::optional<std::string> ReadTexts(std::string_view name);
    /// The asset's path, for messages.
    static std::string PathOf(std::string_view name);
    /// The one-letter words that the language's typesetting keeps on a line with the word after them, such
    /// as Polish "w" in "w każdej chwili"; none for most languages.
    static std::string_view WordsKeptWithTheNext(std::string_view language);
};

} // namespace Tolvane
