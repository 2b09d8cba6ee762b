// The languages, by the names that the device reports and the text assets bear.
#include "services/localization/LanguageUtil.h"

#include "engine/assets/Resources.h"

#include <fmt/format.h>

namespace Tolvane {
namespace {

// Lists the known language names and ties them to text assets. PathOf makes a path from a name,
// ReadTexts loads it, and GetImplementedLanguages tries the whole list that way. The names thus
// double as file names, so a spelling here has to match its asset. WordsKeptWithTheNext supplies
// letters in the form that the constructor of Localization takes.
constexpr std::string_view Languages[] = {"Afrikaans",
                                          "Arabic",
                                          "Basque",
                                          "Belarusian",
                                          "Bulgarian",
                                          "Catalan",
                                          "Chinese",
                                          "Czech",
                                          "Danish",
                                          "Dutch",
                                          "English",
                                          "Estonian",
                                          "Faroese",
                                          "Finnish",
                                          "French",
                                          "German",
                                          "Greek",
                                          "Hebrew",
                                          "Hungarian",
                                          "Icelandic",
                                          "Indonesian",
                                          "Italian",
                                          "Japanese",
                                          "Korean",
                                          "Latvian",
                                          "Lithuanian",
                                          "Norwegian",
                                          "Polish",
                                          "Portuguese",
                                          "Romanian",
                                          "Russian",
                                          "SerboCroatian",
                                          "Slovak",
                                          "Slovenian",
                                          "Spanish",
                                          "Swedish",
                                          "Thai",
                                          "Turkish",
                                          "Ukrainian",
                                          "Vietnamese",
                                          "ChineseSimplified",
                                          "ChineseTraditional",
                                          "Unknown"};

} // namespace

// Includes names that have no texts, and "Unknown". The span points at static data, so it stays
// valid for the whole run.
std::span<const std::string_view> LanguageUtil::GetAvailableLanguages() {
    return Languages;
}

std::vector<std::string_view> LanguageUtil::GetImplementedLanguages() {
    std::vector<std::string_view> implemented;
    for (const std::string_view language : Languages) {
        // Reads the file just to learn whether there is one, so a call costs one read attempt for
        // each listed name. What counts is that the optional holds a value, not what the text
        // says.
        if (ReadTexts(language)) {
            implemented.push_back(language);
        }
    }
    // Added without a look at the assets, so the result is never empty.
    implemented.emplace_back("English");
    return implemented;
}

// Takes names outside the list as well: "base" leads to "texts/base.txt". Nothing is kept between
// calls.
std::optional<std::string> LanguageUtil::ReadTexts(std::string_view name) {
    return engine::Resources::Current().ReadFile(PathOf(name));
}

std::string LanguageUtil::PathOf(std::string_view name) {
    // The name goes in unchanged, so "Polish" gives "texts/Polish.txt".
    return fmt::format("texts/{}.txt", name);
}

// A language without an entry gets an empty view, for which Localization leaves its texts as they
// are. The views point at literals and so outlive the call.
std::string_view LanguageUtil::WordsKeptWithTheNext(std::string_view language) {
    // Prepositions and conjunctions of one letter (and Russian "я"), which typesetters keep off a line's end.
    if (language == "Polish") {
        // Capitals are listed too, because the search compares bytes and would otherwise miss a
        // "W" that opens a sentence.
        return "aiouwzAIOUWZ";
    }
    if (language == "Russian") {
        // In UTF-8 each of these letters takes two bytes, so the view has to be searched for whole
        // characters and not walked byte by byte.
        return "вксуоиаяВКСУОИАЯ";
    }
    return "";
}

} // namespace Tolvane
