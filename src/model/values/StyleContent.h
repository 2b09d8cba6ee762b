// The entries of a UI theme: how each kind of widget looks and sounds.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class AudioClip;
class Font;
class Sprite;
struct TextMaterial;
} // namespace engine

namespace Tolvane {

/// Names the theme's label entry of the same name.
ENGINE_ENUM(UiLabelStyle, Copy, Title, PopupCopy, PopupTitle, GdprCopy, GdprTitle, ButtonText,
            AccentButtonText, DeclineButtonText, SubtleButtonText, LightButtonText, InputFieldPopup,
            InputFieldPlaceholderPopup);

/// A button with a background and a label.
struct UiButtonStyleContent {
    engine::Asset<engine::Sprite> Sprite;
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    UiLabelStyle LabelStyle = UiLabelStyle::ButtonText;
    engine::Asset<engine::AudioClip> Sound;
    float Pitch = 1;

    ENGINE_FIELDS(Sprite, UpColor, DownColor, DisabledColor, LabelStyle, Sound, Pitch)
};

/// A button that is only a picture.
struct UiImageButtonStyleContent {
    engine::Color UpColor;
    engine::Color DownColor;
    engine::Color DisabledColor;
    engine::Asset<engine::AudioClip> Sound;
    float Pitch = 1;

    ENGINE_FIELDS(UpColor, DownColor, DisabledColor, Sound, Pitch)
};

/// A button of the bottom bar.
struct UiBottomUiButtonStyleContent {
    engine::Asset<engine::AudioClip> Sound;
    engine::Color BorderColor;
    engine::Color IconColor;
    engine::Color LabelColor;
    float AlphaOnPress = 1;
    float AlphaOnDisable = 1;

    ENGINE_FIELDS(Sound, BorderColor, IconColor, LabelColor, AlphaOnPress, AlphaOnDisable)
};

/// What lies behind a screen or popup.
struct UiBackgroundStyleContent {
    engine::Asset<engine::Sprite> Sprite;
    engine::Color Color;

    ENGINE_FIELDS(Sprite, Color)
};

/// A picture in the theme's colour.
struct UiThemeableImageStyleContent {
    engine::Color Color;

    ENGINE_FIELDS(Color)
};

/// A label on a canvas.
struct UiLabelStyleContent {
    engine::Asset<engine::Font> Font;
    engine::Color Color;
    /// The largest size that fitting the text may choose.
    float MaxSize = 0;

    ENGINE_FIELDS(Font, Color, MaxSize)
};

/// The font of one language's labels.
struct UiLabelFontOverwrite {
    engine::Asset<engine::Font> Font;
    std::string Language;

    ENGINE_FIELDS(Font, Language)
};

/// A label in the world.
struct WorldLabelStyleContent {
    engine::Asset<engine::Font> Font;
    engine::Asset<engine::TextMaterial> Material;
    engine::Color Color;
    float MaxSize = 0;

    ENGINE_FIELDS(Font, Material, Color, MaxSize)
};

/// The font of one language's labels in the world.
struct WorldLabelFontOverwrite {
    engine::Asset<engine::Font> Font;
    engine::Asset<engine::TextMaterial> Material;
    std::string Language;

    ENGINE_FIELDS(Font, Material, Language)
};

} // namespace Tolvane
