// How the picture widgets take their look from the theme.
#include "ui/widgets/Images.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/ThemeConfig.h"
#include "ui/safearea/SafeArea.h"

namespace Tolvane {

// Applies the theme's sprites and colours to pictures, backgrounds and scroll bars. Widgets that
// are not themeable are passed over and keep the look they were designed with.
ENGINE_COMPONENT(UiImage);
ENGINE_COMPONENT(UiRawImage);
ENGINE_COMPONENT(UiThemeableImage);
ENGINE_COMPONENT(UiBackground);
ENGINE_COMPONENT(UiScrollView);

const UiThemeableImageStyleContent& UiThemeableImage::GetStyleContent(UiThemeableImageStyle) const {
    return Theme().UiThemeableImage();
}

void UiThemeableImage::UpdateState() {
    if (IsThemeable()) {
        // Overwrites the alpha as well, so one set by hand on a themeable image lasts only until
        // the next update.
        SetColor(GetStyleContent(Style).Color);
    }
}

const UiBackgroundStyleContent& UiBackground::GetStyleContent(UiBackgroundStyle style) const {
    switch (style) {
    case UiBackgroundStyle::GdprBackground:
        return Theme().GdprBackground();
    case UiBackgroundStyle::PopupBackground:
        return Theme().PopupBackground();
    case UiBackgroundStyle::AsyncLoadingBackground:
        return Theme().AsyncLoadingBackground();
    default:
        return Theme().Background();
    }
}

void UiBackground::UpdateState() {
    if (IsThemeable()) {
        const UiBackgroundStyleContent& style = GetStyleContent(Style);
        SetSprite(style.Sprite);
        SetColor(style.Color);
    }
}

void UiBackground::OnAnySafeArea(AppEntity, int top, int bottom, int, int) {
    // The rectangle grows by both insets and shifts by half their difference. With a top of 100
    // and a bottom of 40 it grows by 140, 70 each way, and moves up 30, which covers 100 above and
    // 40 below. The side insets are ignored.
    rectTransform().SetAnchoredPosition({0, SafeAreaUtil::CalculatePhysicalHeight((top - bottom) / 2)});
    // One unit more makes up for the truncation.
    rectTransform().SetSizeDelta({0, SafeAreaUtil::CalculatePhysicalHeight(top + bottom) + 1});
}

void UiBackground::OnEnable() {
    SafeAreaUtil::Follow(_listener, this);
    UpdateState();
}

void UiBackground::OnDisable() {
    _listener.Destroy();
}

void UiScrollView::UpdateState() {
    for (const auto& bar : {HorizontalScrollbar, VerticalScrollbar}) {
        // Either bar may be absent, as in a view that scrolls one way only.
        if (bar && IsThemeable()) {
            bar->SetSprite(Theme().ScrollbarSprite());
            bar->SetColor(Theme().ScrollbarColor());
        }
    }
}

} // namespace Tolvane
