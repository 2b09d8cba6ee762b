// How the buttons take their look and sound from the theme.
#include "ui/widgets/Buttons.h"

#include "engine/scene/ComponentRegistry.h"
#include "model/config/ThemeConfig.h"
#include "ui/animations/UiAnimation.h"

namespace Tolvane {

// Turns a button's style and state into sprite, colour and sound. The theme entry is looked up
// again each time a look is shown or a voice is asked for, so a changed style or theme takes
// effect at the next of these calls. Picture buttons share one template, whose member bodies live
// here.
ENGINE_COMPONENT(UiButton);
ENGINE_COMPONENT(UiImageButton);
ENGINE_COMPONENT(UiRawImageButton);

void UiButtonBase::UpdateState() {
    Pressable::UpdateState();
    // Goes by the whole hierarchy: a button that is itself enabled still stops its animations when
    // an element above it is disabled.
    UiAnimationExtensions::Toggle(Animations, GetUiElement().IsEnabledInHierarchy());
}

const UiButtonStyleContent& UiButton::GetStyleContent(UiButtonStyle style) const {
    switch (style) {
    case UiButtonStyle::Accent1:
        return Theme().Accent1Button();
    case UiButtonStyle::Decline:
        return Theme().DeclineButton();
    case UiButtonStyle::Subtle:
        return Theme().SubtleButton();
    case UiButtonStyle::Light:
        return Theme().LightButton();
    case UiButtonStyle::Accent2:
        return Theme().Accent2Button();
    case UiButtonStyle::Reward:
        return Theme().RewardButton();
    case UiButtonStyle::Accent3:
        return Theme().Accent3Button();
    case UiButtonStyle::Challenge:
        return Theme().ChallengeButton();
    // Serves UiButtonStyle::Button, and also any value without a case of its own.
    default:
        return Theme().Button();
    }
}

void UiButton::ShowLook(Look look) {
    const UiButtonStyleContent& style = GetStyleContent(Style);
    Image->SetSprite(style.Sprite);
    Image->SetColor(ColorOf(style, look));
    // The label is restyled only when the button's style asks for another one, so going from up to
    // down within one style leaves it alone.
    if (Label->Style != style.LabelStyle) {
        // A style changed after the label woke, such as the life store's, must recolour its words too.
        Label->Style = style.LabelStyle;
        Label->UpdateState();
    }
}

UiButton::Voice UiButton::GetVoice() const {
    const UiButtonStyleContent& style = GetStyleContent(Style);
    return {style.Sound, style.Pitch};
}

template <class Base, class Picture>
const UiImageButtonStyleContent& PictureButton<Base, Picture>::GetStyleContent(UiImageButtonStyle) const {
    // The base depends on a template parameter, so without `this->` the compiler would not look
    // for Theme there.
    return this->Theme().UiImageButton();
}

template <class Base, class Picture>
void PictureButton<Base, Picture>::Awake() {
    HitArea->SetColor(engine::Color::Clear());
}

template <class Base, class Picture>
void PictureButton<Base, Picture>::ShowLook(typename Base::Look look) {
    // Only the tint follows the state; the picture itself stays the one set on the widget.
    Image->SetColor(Base::ColorOf(GetStyleContent(Style), look));
}

template <class Base, class Picture>
typename Base::Voice PictureButton<Base, Picture>::GetVoice() const {
    const UiImageButtonStyleContent& style = GetStyleContent(Style);
    return {style.Sound, style.Pitch};
}

// These match the extern declarations in the header. Another pairing of base and picture needs a
// line in both places, or its members will be missing at link time.
template class PictureButton<UiButtonBase, UiImage>;
template class PictureButton<Clickable<UiRawImageButton>, UiRawImage>;

} // namespace Tolvane
