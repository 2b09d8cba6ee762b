// A skin chosen on a tool's command line, worn by the games that the tool plays.
#pragma once

#include "platform/Preferences.h"

#include <string_view>

namespace Tolvane::Drive {

/// The tools' option for it, the same in each.
inline constexpr std::string_view SkinOptionHelp =
    "Plays with this skin selected, as TYPE=ID with a TYPE of Placeable, Pin, Theme, Trail or Wall; once for "
    "each type";

/// Stores `TYPE=ID` as that type's selection and the skin as owned, so that the game wears it even where it
/// would hide it from a player. Throws for text of another shape.
void SelectSkin(platform::PreferenceValues& preferences, std::string_view typeAndId);

} // namespace Tolvane::Drive
