// The on/off switch.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/Images.h"

namespace Tolvane {

/// Flips on a tap, or when the finger slides off it. It stores nothing: its owner sets it and listens.
class UiSwitch : public Themed<>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerExitHandler {
public:
    using UiSwitchClickDelegate = engine::Callback<UiSwitch&>;

    bool IsToggled() const { return _isToggled; }
    /// Calls the listeners even if nothing changes. Only an animated change sounds.
    void SetIsToggled(bool isToggled, bool animated);

    void AddToggleListener(UiSwitchClickDelegate onToggle) { _onToggle.Add(std::move(onToggle)); }
    void RemoveToggleListener(const UiSwitchClickDelegate& onToggle) { _onToggle.Remove(onToggle); }
    void RemoveAllToggleListeners() { _onToggle.Clear(); }

    void UpdateState() override;
    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;
    void OnPointerExit(const engine::PointerEvent& eventData) override;

    engine::Ref<UiImage> Outer;
    engine::Ref<UiImage> Inner;
    engine::Ref<UiImage> Knob;
    float ToggleDuration = 0;
    engine::Vec2 ToggleOnPosition{0};
    engine::Vec2 ToggleOffPosition{0};

    ENGINE_FIELDS_AFTER(Component, Outer, Inner, Knob, ToggleDuration, ToggleOnPosition, ToggleOffPosition)

private:
    void ApplyTheme();
    void UpdateInnerColor(engine::Color color);

    bool _isToggled = true;
    bool _isPointerDown = false;
    bool _isAnimated = false;
    engine::Signal<UiSwitch&> _onToggle;
    engine::Tween _tween;
    engine::Tween _innerTween;
};

} // namespace Tolvane
