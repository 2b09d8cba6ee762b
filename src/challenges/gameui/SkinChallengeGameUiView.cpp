/*
 * Adds the selected theme's decoration and colour to the challenge bar, on top of what the base
 * view links.
 */
#include "challenges/gameui/SkinChallengeGameUiView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(SkinChallengeGameUiView);

void SkinChallengeGameUiView::Link(Contexts& contexts, GameEntity entity) {
    ChallengeGameUiView::Link(contexts, entity);
    entity.AddAnySkinSelectedListener(this);
}

void SkinChallengeGameUiView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    // Null means there is no theme to apply, and the bar then keeps its present look.
    const auto* theme = SelectedTheme(type, id);
    if (!theme) {
        return;
    }
    _uiSkin.Place(theme->UIPrefab, *SkinUiParent);
    TintParts(theme->OtherUiColor, BackIcon, PauseIcon, LevelText);
}

} // namespace Tolvane
