// Whether the texts of a view can be read in the language that is set.
#pragma once

#include "drive/Driver.h"

#include <string_view>

namespace Tolvane {

/// Lets the view come in for a second, then checks each label that it shows: no raw key or placeholder, no
/// overflow, and no text shrunk below a legible size.
void ExpectLegible(Drive::Driver& player, std::string_view view);

} // namespace Tolvane
