// How values are written where a backend wants text.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <string>
#include <type_traits>

namespace Tolvane {

/// Numbers in plain digits, booleans as "True" or "False", and enumerators by their names.
template <class T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(engine::EnumName(value));
    } else {
        return fmt::to_string(value);
    }
}

std::string Text(platform::NetworkReachability status);

/// Two decimals, and commas between the thousands.
std::string DurationText(float seconds);

/// The parts with underscores between them: "1_0_3".
template <class First, class... Rest>
std::string JoinedId(const First& first, const Rest&... rest) {
    return (Text(first) + ... + ("_" + Text(rest)));
}

} // namespace Tolvane
