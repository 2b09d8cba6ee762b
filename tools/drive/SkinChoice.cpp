#include "drive/SkinChoice.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>

namespace Tolvane::Drive {

void SelectSkin(platform::PreferenceValues& preferences, std::string_view typeAndId) {
    static constexpr std::array<std::string_view, 5> Types{"Placeable", "Pin", "Theme", "Trail", "Wall"};
    const std::size_t equals = typeAndId.find('=');
    const std::string_view type = typeAndId.substr(0, equals);
    if (equals == std::string_view::npos || equals + 1 == typeAndId.size() ||
        std::ranges::find(Types, type) == Types.end()) {
        throw engine::Error("'{}' is not TYPE=ID with a TYPE of Placeable, Pin, Theme, Trail or Wall",
                            typeAndId);
    }
    const std::string id(typeAndId.substr(equals + 1));
    preferences["Brevanor.Skin.Selected." + std::string(type)] = id;
    // Owned, so that a skin which the shipped game hides (a picture pack's while the puzzles are off) is
    // worn.
    platform::PreferenceValue& owned = preferences["Brevanor.Skin.Unlocked"];
    const std::string* const before = std::get_if<std::string>(&owned);
    owned = before && !before->empty() ? *before + ", " + id : id;
}

} // namespace Tolvane::Drive
