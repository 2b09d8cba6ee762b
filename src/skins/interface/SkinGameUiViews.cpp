// Restyling the bars over the puzzle when another theme is selected.
#include "skins/interface/SkinGameUiViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/SkinConfig.h"
#include "ui/looks/Looks.h"

namespace Tolvane {

ENGINE_COMPONENT(SkinGameUiView);
ENGINE_COMPONENT(SkinBottomUiView);
ENGINE_COMPONENT(BackgroundView);

void SkinGameUiView::Link(Contexts& contexts, GameEntity entity) {
    DefaultGameUiView::Link(contexts, entity);
    entity.AddAnySkinSelectedListener(this);
    entity.AddAnyStartLevelListener(this);
    // Brings the star title up to date at once, without waiting for the next level to start. The
    // handler ignores both arguments, so the entity and the 0 carry no meaning.
    OnAnyStartLevel(entity, 0);
    // Here the gift bar is switched on or off, while the level-start handler only switches it on.
    // A bar hidden at linking thus appears with the first level that starts after star levels are
    // activated.
    if (GiftProgress) {
        GiftProgress->gameObject().SetActive(contexts.game.isStarLevelActivated());
    }
}

void SkinGameUiView::OnAnyStartLevel(GameEntity, int) {
    if (StarLevelTitle) {
        StarLevelTitle->SetActive(_contexts.game.isPlayingStarLevel());
    }
    if (GiftProgress && _contexts.game.isStarLevelActivated()) {
        GiftProgress->gameObject().SetActive(true);
    }
}

void SkinGameUiView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    // Selections of other skin types arrive here too; they give null and leave the bar as it is.
    if (const auto* theme = SelectedTheme(type, id)) {
        Apply(*theme);
    }
}

void SkinGameUiView::Apply(const Brevanor::ThemeSkinData& theme) {
    // A theme with a top bar of its own replaces the plain header. Without one the header returns,
    // and Place merely removes the previous theme's decoration.
    if (Header) {
        Header->SetActive(!theme.UIPrefab);
    }
    _uiSkin.Place(theme.UIPrefab, *SkinUiParent);
    TintParts(theme.TopUiColor, RestartIcon, SkinIcon, PauseIcon, PuzzleIcon, IdleIcon, ChallengeIcon,
              LevelText);
}

void SkinBottomUiView::Link(Contexts& contexts, GameEntity entity) {
    BottomUiView::Link(contexts, entity);
    transform().SetSiblingIndex(SiblingIndex);
    entity.AddAnySkinSelectedListener(this);
    // The theme may have been selected long before this bar is linked, so it is applied here
    // without waiting for an event.
    if (const auto* theme = Looks::Selected<Brevanor::ThemeSkinData>()) {
        Apply(*theme);
    }
}

void SkinBottomUiView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (const auto* theme = SelectedTheme(type, id)) {
        Apply(*theme);
    }
}

void SkinBottomUiView::Apply(const Brevanor::ThemeSkinData& theme) {
    // Read only once, before the first tint. A later reading could take a theme's tint for the
    // designed colours. The order, icons first and then texts, must match the indices used below.
    if (_designedColors.empty()) {
        _designedColors = {SkipIcon->GetColor(), HintIcon->GetColor(), SkipText->GetColor(),
                           HintText->GetColor()};
    }
    _uiSkin.Place(theme.BottomUiPrefab, *SkinUiParent);
    if (theme.BottomUiPrefab) {
        TintParts(theme.TopUiColor, SkipIcon, HintIcon, SkipText, HintText);
        return;
    }
    // The buttons are white cards: a theme without a bar of its own keeps their designed colours, which
    // white would wipe out.
    SkipIcon->SetColor(_designedColors[0]);
    HintIcon->SetColor(_designedColors[1]);
    SkipText->SetColor(_designedColors[2]);
    HintText->SetColor(_designedColors[3]);
}

void BackgroundView::Start() {
    // Read once at the start from the shared contexts, since this component is never handed any.
    Image->SetColor(Contexts::sharedInstance().config.skin().TileBackgroundColor());
}

} // namespace Tolvane
