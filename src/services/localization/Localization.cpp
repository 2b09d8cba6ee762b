// The texts of one language, by key.
#include "services/localization/Localization.h"

#include "engine/core/Strings.h"

#include <utility>

namespace Tolvane {

using engine::ReplaceAll;

Localization::Localization(std::string_view baseStrings, std::optional<std::string_view> strings)
    : _baseProperties(baseStrings), _properties(strings.value_or("")) {}

std::optional<std::string> Localization::Find(std::string_view key) const {
    for (const TextTable* table : {&_properties, &_baseProperties}) {
        if (std::optional<std::string> text = table->Find(key)) {
            return text;
        }
    }
    return std::nullopt;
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
