// The buttons of the bar below the puzzle.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Pressable.h"

namespace Tolvane {

ENGINE_ENUM(UiBottomUiButtonStyle, BottomUiButton);

/// A framed icon with a label. It shows its state by fading as a whole, and sounds only when pressed.
class UiBottomUiButton : public Clickable<UiBottomUiButton> {
public:
    const std::string& Text() const { return Label->Text(); }
    void SetText(std::string_view text) { Label->SetText(text); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void SetLocalizeTextKey(std::string key) { Label->SetLocalizeTextKey(std::move(key)); }

    const UiBottomUiButtonStyleContent& GetStyleContent(UiBottomUiButtonStyle style) const;

    engine::Ref<UiImage> Frame;
    engine::Ref<UiImage> Icon;
    engine::Ref<UiImage> HitArea;
    engine::Ref<UiLabel> Label;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    UiBottomUiButtonStyle Style = UiBottomUiButtonStyle::BottomUiButton;

    ENGINE_FIELDS_AFTER(Pressable, Frame, Icon, HitArea, Label, CanvasGroup, Style)

private:
    void Awake() override;
    void ShowLook(Look look) override;
    Voice GetVoice() const override;
};

/// The base of what a bar button does in the game, such as giving a hint.
class BottomUiButton : public engine::Component {
public:
    virtual void Setup(Contexts& /*contexts*/) {}
    /// Greys the button out or makes it usable again. The component itself stays enabled.
    void SetEnabled(bool isEnabled);

    ENGINE_FIELDS_AFTER(Component, _button)

protected:
    engine::Ref<UiBottomUiButton> _button;
    Contexts& _contexts = Contexts::sharedInstance();
};

} // namespace Tolvane
