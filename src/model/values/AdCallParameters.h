// What a rewarded video was asked for.
#pragma once

#include <string>

namespace Tolvane {

/// Travels with a rewarded video into its events.
struct AdCallParameters {
    /// The placement, such as "level_hint".
    std::string Trigger;
    /// A free detail of the placement; may be empty.
    std::string Details;

    std::string ToString() const { return "Trigger: \"" + Trigger + "\", Details: \"" + Details + "\""; }
};

} // namespace Tolvane
