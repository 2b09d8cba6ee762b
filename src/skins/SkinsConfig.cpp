/*
 * Joins the five typed lists into one list of base pointers, and throws on a null entry so that
 * callers can use each skin without a check.
 */
#include "skins/SkinsConfig.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Tolvane {

SkinList<> ScriptableBrevanorSkinsConfig::GetSkins() const {
    SkinList<> skins;
    const auto add = [&skins](const auto&... lists) {
        (skins.insert(skins.end(), lists.begin(), lists.end()), ...);
    };
    add(_marbleSkins, _pinSkins, _themeSkins, _trailSkins, _wallSkins);
    if (std::ranges::count(skins, nullptr) > 0) {
        throw engine::Error("A list of skins has an empty entry");
    }
    return skins;
}

} // namespace Tolvane
