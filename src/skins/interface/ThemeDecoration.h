// What every bar that follows the selected theme shares: the theme's decoration in place of the last one,
// and its colour on the bar's icons and texts.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "ui/looks/LookData.h"

#include <string>

namespace Tolvane {

/// Places the decoration of a theme under its parent, in the place of the previous theme's one.
class ThemeDecoration {
public:
    /// Removes the last decoration, and places `decoration` if there is one.
    void Place(const engine::Asset<engine::Template>& decoration, engine::Transform& parent);

private:
    engine::Ref<engine::GameObject> _uiSkin;
};

/// The theme that a selection names; null for a selection of another type.
const Brevanor::ThemeSkinData* SelectedTheme(const std::string& type, const std::string& id);

/// Tints whichever of the parts the bar has.
template <class... Parts>
void TintParts(engine::Color color, const Parts&... parts) {
    const auto tint = [color](const auto& part) {
        if (part) {
            part->SetColor(color);
        }
    };
    (tint(parts), ...);
}

} // namespace Tolvane
