// The buttons of the bar below the puzzle.
#include "ui/widgets/BottomUiButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/ThemeConfig.h"

namespace Tolvane {

// Draws a bar button from a single theme entry. ShowLook applies the same three colours in each
// state and lets the alpha of the whole group tell up, down and disabled apart, while
// BottomUiButton switches the button on and off for the game.
ENGINE_COMPONENT(UiBottomUiButton);

const UiBottomUiButtonStyleContent& UiBottomUiButton::GetStyleContent(UiBottomUiButtonStyle) const {
    return Theme().BottomUiButton();
}

void UiBottomUiButton::Awake() {
    HitArea->SetColor(engine::Color::Clear());
}

void UiBottomUiButton::ShowLook(Look look) {
    const UiBottomUiButtonStyleContent& style = GetStyleContent(Style);
    Frame->SetColor(style.BorderColor);
    Icon->SetColor(style.IconColor);
    Label->SetColor(style.LabelColor);
    CanvasGroup->SetAlpha(look == Look::Up     ? 1
                          : look == Look::Down ? style.AlphaOnPress
                                               : style.AlphaOnDisable);
}

UiBottomUiButton::Voice UiBottomUiButton::GetVoice() const {
    return {GetStyleContent(Style).Sound};
}

void BottomUiButton::SetEnabled(bool isEnabled) {
    // The element's state and the button's own flag are separate, so both must change together.
    _button->GetUiElement().SetIsEnabled(isEnabled);
    _button->IsInteractable = isEnabled;
}

} // namespace Tolvane
