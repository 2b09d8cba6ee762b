// The verdict of the connectivity check.
#pragma once

namespace Tolvane {

/// None until the first check has come to a verdict.
enum class Reachability { None, Online, Offline };

} // namespace Tolvane
