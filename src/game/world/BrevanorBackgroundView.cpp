/*
 * Gives all background renderers the same material. Linking, a change of theme and the start of a
 * level or challenge each choose it anew through CurrentMaterial, so no choice is kept here.
 */
#include "game/world/BrevanorBackgroundView.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/BrevanorConfig.h"
#include "ui/looks/Looks.h"

namespace Tolvane {

ENGINE_COMPONENT(BrevanorBackgroundView);

void BrevanorBackgroundView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddAnySkinSelectedListener(this);
    entity.AddAnyStartLevelListener(this);
    entity.AddAnyStartChallengeListener(this);
    UpdateBackground();
}

void BrevanorBackgroundView::UpdateBackground() {
    const engine::Asset<engine::Material> material = CurrentMaterial();
    for (const auto& renderer : Renderers) {
        renderer->SetMaterial(material);
    }
}

void BrevanorBackgroundView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string&) {
    // Skins of other types do not affect the background.
    if (type == Brevanor::SkinType::Theme) {
        UpdateBackground();
    }
}

engine::Asset<engine::Material> BrevanorBackgroundView::CurrentMaterial() const {
    const GameContext& game = _contexts.game;
    // Both the star flag and the "Normal" type are needed; otherwise the theme decides, and
    // without a selected theme the material is null.
    if (game.isPlayingStarLevel() && game.hasLevelType() && game.levelType().Value == "Normal") {
        return _contexts.config.brevanor().StarLevelBackground();
    }
    const auto* theme = Looks::Selected<Brevanor::ThemeSkinData>();
    return theme ? theme->BackgroundMaterial : nullptr;
}

} // namespace Tolvane
