// The buttons of screens and popups.
#pragma once

#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Pressable.h"

#include <vector>

namespace Tolvane {

// Declares the buttons in layers: Clickable supplies the press handling, UiButtonBase adds
// animations, and the concrete classes override ShowLook and GetVoice to supply look and sound. A
// button's parts are public references that its methods dereference untested, so they must be set
// before the button is used.
class UiAnimation;

// Values run from 0 to 6 for Button to Reward, then jump to 9 and 65. They are no dense table
// index, which is why GetStyleContent uses a switch.
ENGINE_ENUM(UiButtonStyle, Button, Accent1, Decline, Subtle, Light, Accent2, Reward, Accent3 = 9,
            Challenge = 65);
ENGINE_ENUM(UiImageButtonStyle, Ui);

/// A button whose animations play while it is enabled.
class UiButtonBase : public Clickable<UiButtonBase> {
public:
    using UiButtonBaseDelegate = UiButtonClickDelegate;

    void UpdateState() override;

    std::vector<engine::Ref<UiAnimation>> Animations;

    ENGINE_FIELDS_AFTER(Pressable, Animations)
};

/// A label on a coloured slab.
class UiButton : public UiButtonBase {
public:
    const std::string& Text() const { return Label->Text(); }
    void SetText(std::string_view text) { Label->SetText(text); }
    const std::string& LocalizeTextKey() const { return Label->LocalizeTextKey(); }
    void SetLocalizeTextKey(std::string key) { Label->SetLocalizeTextKey(std::move(key)); }

    const UiButtonStyleContent& GetStyleContent(UiButtonStyle style) const;

    engine::Ref<UiLabel> Label;
    engine::Ref<UiImage> Image;
    // Assigning this repaints nothing by itself; ShowLook reads it the next time it runs.
    UiButtonStyle Style = UiButtonStyle::Button;

    ENGINE_FIELDS_AFTER(UiButtonBase, Label, Image, Style)

private:
    void ShowLook(Look look) override;
    Voice GetVoice() const override;
};

/// A tinted picture with an invisible hit area, which may be larger.
template <class Base, class Picture>
class PictureButton : public Base {
public:
    const UiImageButtonStyleContent& GetStyleContent(UiImageButtonStyle style) const;

    engine::Ref<Picture> Image;
    engine::Ref<UiImage> HitArea;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

    ENGINE_FIELDS_AFTER(Base, Image, HitArea, Style)

private:
    void Awake() override;
    void ShowLook(typename Base::Look look) override;
    typename Base::Voice GetVoice() const override;
};

// Needed ahead of its definition because the class is a template argument of its own base.
class UiRawImageButton;
// Keeps files that include this header from instantiating the members, whose bodies they cannot
// see; Buttons.cpp does it once for all.
extern template class PictureButton<UiButtonBase, UiImage>;
extern template class PictureButton<Clickable<UiRawImageButton>, UiRawImage>;

class UiImageButton : public PictureButton<UiButtonBase, UiImage> {};
// Builds on Clickable directly, not on UiButtonBase, so unlike UiImageButton it has no animations.
class UiRawImageButton : public PictureButton<Clickable<UiRawImageButton>, UiRawImage> {};

} // namespace Tolvane
