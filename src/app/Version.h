// The name and version of this build.
#pragma once

#include <string_view>

namespace Tolvane {

inline constexpr std::string_view ProductName = "Brevanor";
/// The name by which the store knows the app.
inline constexpr std::string_view PackageIdentifier = "com.tolvane.brevanor";

/// Such as "1.0.0".
std::string_view BuildVersion();

} // namespace Tolvane
