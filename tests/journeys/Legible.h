// Whether the texts of a view can be read in the language that is set.
#pragma once

#include "drive/Driver.h"

#include <functional>
#include <string_view>

namespace Tolvane {

/// Lets the view come in for a second, then checks each label that it shows: no raw key or placeholder, no
/// overflow, and no text shrunk below a legible size.
void ExpectLegible(Drive::Driver& player, std::string_view view);

/// Runs `look` once for every shipped language in each window shape that the game is laid out for
/// (540x960, 540x1260, 768x1024), with `options` set to that language and size.
void InEveryLanguage(Drive::DriverOptions& options, const std::function<void()>& look);

} // namespace Tolvane
