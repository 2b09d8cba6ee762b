// The challenge bar in the selected theme's dress.
#pragma once

#include "challenges/gameui/ChallengeGameUiView.h"
#include "skins/interface/ThemeDecoration.h"
#include "ui/widgets/Images.h"

namespace Tolvane {

/// Places the theme's bar decoration and gives the give-up and pause icons and the challenge's number the
/// theme's second colour. It changes only when a theme is selected.
class SkinChallengeGameUiView : public ChallengeGameUiView, public IAnySkinSelectedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    engine::Ref<engine::Transform> SkinUiParent;
    engine::Ref<UiImage> BackIcon;
    engine::Ref<UiLabel> LevelText;
    engine::Ref<UiImage> PauseIcon;

    ENGINE_FIELDS_AFTER(ChallengeGameUiView, SkinUiParent, BackIcon, LevelText, PauseIcon)

private:
    ThemeDecoration _uiSkin;
};

} // namespace Tolvane
