// The version of this build.
#pragma once

#include <string_view>

namespace Tolvane {

/// Such as "1.0.0".
std::string_view BuildVersion();

} // namespace Tolvane
