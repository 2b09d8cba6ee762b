// The bars over the puzzle that take the selected theme's decoration and colours, and the skin screen's
// tiles.
#pragma once

#include "levels/menu/BottomUiView.h"
#include "levels/stars/StarLevelGiftProgressView.h"
#include "skins/interface/ThemeDecoration.h"
#include "ui/gameui/GameUiView.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// The top bar of normal levels.
class SkinGameUiView : public DefaultGameUiView,
                       public IAnySkinSelectedListener,
                       public IAnyStartLevelListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;
    void OnAnyStartLevel(GameEntity entity, int value) override;

    engine::Ref<engine::Transform> SkinUiParent;
    engine::Ref<UiImage> RestartIcon;
    engine::Ref<UiImage> SkinIcon;
    engine::Ref<UiLabel> LevelText;
    engine::Ref<UiImage> PauseIcon;
    engine::Ref<UiImage> IdleIcon;
    engine::Ref<UiImage> ChallengeIcon;
    engine::Ref<UiImage> PuzzleIcon;
    engine::Ref<engine::GameObject> StarLevelTitle;
    engine::Ref<engine::GameObject> Header;
    engine::Ref<StarLevelGiftProgressView> GiftProgress;

    ENGINE_FIELDS_AFTER(DefaultGameUiView, SkinUiParent, RestartIcon, SkinIcon, LevelText, PauseIcon,
                        IdleIcon, ChallengeIcon, PuzzleIcon, StarLevelTitle, Header, GiftProgress)

private:
    void Apply(const Brevanor::ThemeSkinData& theme);

    ThemeDecoration _uiSkin;
};

/// The bar of hint and skip buttons.
class SkinBottomUiView : public BottomUiView, public IAnySkinSelectedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    engine::Ref<engine::Transform> SkinUiParent;
    engine::Ref<UiImage> SkipIcon;
    engine::Ref<UiImage> HintIcon;
    engine::Ref<UiLabel> SkipText;
    engine::Ref<UiLabel> HintText;

    ENGINE_FIELDS_AFTER(BottomUiView, SkinUiParent, SkipIcon, HintIcon, SkipText, HintText)

private:
    static constexpr int SiblingIndex = 3;

    void Apply(const Brevanor::ThemeSkinData& theme);

    ThemeDecoration _uiSkin;
    /// The designed colours, which a theme without a decoration of its own leaves.
    std::vector<engine::Color> _designedColors;
};

/// Gives its picture the tile colour of the skins.
class BackgroundView : public engine::Component {
public:
    engine::Ref<UiImage> Image;

    ENGINE_FIELDS_AFTER(Component, Image)

private:
    void Start() override;
};

} // namespace Tolvane
