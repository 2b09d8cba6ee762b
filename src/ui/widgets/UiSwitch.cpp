// The on/off switch.
#include "ui/widgets/UiSwitch.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

ENGINE_COMPONENT(UiSwitch);

void UiSwitch::SetIsToggled(bool isToggled, bool animated) {
    _isToggled = isToggled;
    _isAnimated = animated;
    // Reads both fields set above. The listeners are called after it, so they see the new state
    // with the knob already set or on its way.
    UpdateState();
    if (animated) {
        Contexts& contexts = Contexts::sharedInstance();
        AppAudioContextExtenstion::CreateAppAudio(contexts.audio, Theme().Button().Sound);
        contexts.app.CreateEntity().isTapticSelectionFeedback(true);
    }
    _onToggle(*this);
}

void UiSwitch::UpdateState() {
    // A slide still running would go on moving the knob against the new position.
    _tween.Kill();
    const engine::Vec2 position = _isToggled ? ToggleOnPosition : ToggleOffPosition;
    if (_isAnimated) {
        _tween = engine::tween::AnchoredMove(Knob, position, ToggleDuration);
    } else {
        Knob->rectTransform().SetAnchoredPosition(position);
    }
    if (IsThemeable()) {
        ApplyTheme();
    }
    // Cleared only after ApplyTheme, whose inner colour depends on it. An UpdateState that does
    // not come from SetIsToggled then places the knob and colours at once.
    _isAnimated = false;
}

void UiSwitch::ApplyTheme() {
    const IThemeConfig& theme = Theme();
    Outer->SetSprite(theme.SwitchOuterSprite());
    Inner->SetSprite(theme.SwitchInnerSprite());
    Knob->SetSprite(theme.SwitchKnobSprite());
    if (GetUiElement().IsEnabledInHierarchy()) {
        Outer->SetColor(theme.SwitchOuterColor());
        UpdateInnerColor(_isToggled ? theme.SwitchInnerOnColor() : theme.SwitchInnerOffColor());
        Knob->SetColor(theme.SwitchKnobColor());
    } else {
        Outer->SetColor(theme.SwitchOuterDisabledColor());
        UpdateInnerColor(_isToggled ? theme.SwitchInnerDisabledOnColor()
                                    : theme.SwitchInnerDisabledOffColor());
        Knob->SetColor(theme.SwitchKnobDisabledColor());
    }
}

void UiSwitch::UpdateInnerColor(engine::Color color) {
    // Stopped even when the colour is set at once, or the old tint would write over it.
    _innerTween.Kill();
    if (_isAnimated) {
        _innerTween = engine::tween::Tint(*Inner, color, ToggleDuration);
    } else {
        Inner->SetColor(color);
    }
}

void UiSwitch::OnPointerDown(const engine::PointerEvent&) {
    // A press on a disabled switch is not remembered, so sliding off it flips nothing.
    _isPointerDown = GetUiElement().IsEnabledInHierarchy();
}

void UiSwitch::OnPointerClick(const engine::PointerEvent&) {
    if (GetUiElement().IsEnabledInHierarchy()) {
        // Cleared before the flip, so that the finger leaving after a tap does not flip the switch
        // back.
        _isPointerDown = false;
        SetIsToggled(!_isToggled, true);
    }
}

void UiSwitch::OnPointerExit(const engine::PointerEvent& eventData) {
    if (_isPointerDown) {
        // Sliding off goes the way of a tap, with the same enabled check, sound and animation.
        OnPointerClick(eventData);
    }
}

} // namespace Tolvane
