/*
 * Keeps a layout's spacer in step with the banner: its height follows the safe area, and its
 * activity the ad switch and the active game. The skin variant adds a colour that replaces the
 * configured one.
 */
#include "ads/UiBanner.h"

#include "engine/canvas/Layout.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "model/config/ThemeConfig.h"
#include "ui/looks/Looks.h"
#include "ui/safearea/SafeArea.h"
#include "ui/widgets/Images.h"

namespace Tolvane {

using Brevanor::ThemeSkinData;

ENGINE_COMPONENT(UiBanner);
ENGINE_COMPONENT(SkinUiBanner);

void UiBanner::Awake() {
    SetBannerBackgroundColor(_contexts.config.theme().BannerBackgroundColor());
    // The image only holds the colour; disabled, it draws nothing.
    gameObject().RequireComponent<UiImage>().Image->SetEnabled(false);

    SafeAreaUtil::Follow(_appListener, this);
    _appListener->AddAnyAdsDisabledListener(this);
    _appListener->AddAnyAdsDisabledRemovedListener(this);
    _appListener->AddAnyActiveGameListener(this);
    _appListener->AddAnyActiveGameRemovedListener(this);
    // The listeners report changes, so the state at the start is applied by hand.
    UpdateVisibility();
}

void UiBanner::SetBannerBackgroundColor(engine::Color color) {
    gameObject().RequireComponent<UiImage>().SetColor(color);
}

void UiBanner::OnAnySafeArea(AppEntity, int, int, int, int) {
    const auto height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(Height));
    rectTransform().SetSizeDelta({0, height});
    gameObject().RequireComponent<engine::LayoutElement>().SetPreferredHeight(height);
}

// The listeners are released only in `OnDestroy`, not here, so that an event can bring the
// inactive object back.
void UiBanner::UpdateVisibility() {
    gameObject().SetActive(!_contexts.app.areAdsDisabled() && _contexts.app.isActiveGame());
}

void SkinUiBanner::Awake() {
    // The base sets the configured colour, so it must run before the skin's colour, which would
    // otherwise be overwritten. Without a selected skin the configured one stays.
    UiBanner::Awake();
    _gameListener.Create().AddAnySkinSelectedListener(this);
    if (const auto* const theme = Looks::Selected<ThemeSkinData>()) {
        SetBannerBackgroundColor(theme->BannerColor);
    }
}

void SkinUiBanner::OnDestroy() {
    UiBanner::OnDestroy();
    _gameListener.Destroy();
}

void SkinUiBanner::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    // Skins of other types raise this event too.
    if (type != ThemeSkinData::TypeName) {
        return;
    }
    if (const auto* const theme = Looks::Shown<ThemeSkinData>(id)) {
        SetBannerBackgroundColor(theme->BannerColor);
    }
}

} // namespace Tolvane
