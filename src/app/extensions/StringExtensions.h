// Colour markup and respelling of texts.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Tolvane {

/// The base of an enumeration whose members are texts.
struct StringEnum {
    std::string Value;

    operator const std::string&() const { return Value; }
    bool operator==(const StringEnum&) const = default;

    ENGINE_FIELDS(Value)
};

namespace StringExtensions {

/// "<color=#RRGGBB>s</color>"
std::string Colorize(std::string_view s, engine::Color color);
std::string Red(std::string_view s);
std::string Yellow(std::string_view s);
std::string Green(std::string_view s);
std::string Magenta(std::string_view s);
std::string Blue(std::string_view s);
std::string Cyan(std::string_view s);
std::string White(std::string_view s);
std::string Gray(std::string_view s);
std::string Black(std::string_view s);

/// "PurchaseFailed" becomes "purchase_failed".
std::string CamelCaseToUnderscoreCase(std::string_view s);

} // namespace StringExtensions
} // namespace Tolvane
