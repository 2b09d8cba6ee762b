// The texts of one language, by key.
#pragma once

#include "services/localization/TextTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

/// Each line of TextKeys.inc gives an accessor, named after its key without the dots:
///
///     std::string LevelFailTitle() const;                        // and the constant KeyLevelFailTitle
///     std::string GameMenuLevel(std::string_view level) const;   // fills in ${level}
class Localization {
public:
    /// Reads the base texts and, if the language has any, its own. Throws if either is malformed. In the
    /// language's own texts, each one-letter word of `keptWithTheNext` is joined to the next word by a
    /// no-break space, so that no line ends with it.
    Localization(std::string_view baseStrings, std::optional<std::string_view> strings,
                 std::string_view keptWithTheNext = {});

    /// The language's text, else the base text, else the key itself.
    std::string Item(std::string_view key) const;
    /// What the language calls a picture or a pack of pictures, whose designer name is the key's end
    /// ("Puzzle.Name.Beach"); a name without texts shows as it stands.
    std::string PuzzleName(std::string_view name) const;
    const std::vector<std::string>& Keys() const { return _baseProperties.Keys(); }

#define LOCALIZED_TEXT(Name, key)                                                                            \
    static constexpr const char* Key##Name = key;                                                            \
    std::string Name() const;
#define LOCALIZED_TEXT_1(Name, key, one) std::string Name(std::string_view one) const;
#define LOCALIZED_TEXT_2(Name, key, one, two)                                                                \
    std::string Name(std::string_view one, std::string_view two) const;
#include "services/localization/TextKeys.inc"

private:
    /// The language's text, else the base text.
    std::optional<std::string> Find(std::string_view key) const;

    TextTable _baseProperties;
    TextTable _properties;
    std::string _keptWithTheNext;
};

} // namespace Tolvane
