/*
 * Swaps one theme's decoration for the next, destroying the old instance before the new one is
 * made, and lets selections of other types through as null.
 */
#include "skins/interface/ThemeDecoration.h"

#include "ui/looks/Looks.h"

namespace Tolvane {

void ThemeDecoration::Place(const engine::Asset<engine::Template>& decoration, engine::Transform& parent) {
    if (_uiSkin) {
        _uiSkin->Destroy();
    }
    _uiSkin = decoration ? engine::Ref<engine::GameObject>(decoration->Instantiate(&parent)) : nullptr;
}

const Brevanor::ThemeSkinData* SelectedTheme(const std::string& type, const std::string& id) {
    return type == Brevanor::SkinType::Theme ? Looks::Shown<Brevanor::ThemeSkinData>(id) : nullptr;
}

} // namespace Tolvane
