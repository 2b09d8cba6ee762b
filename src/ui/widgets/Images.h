// The widgets that show a picture.
#pragma once

#include "engine/canvas/Image.h"
#include "model/values/StyleContent.h"
#include "ui/themes/UiElement.h"

namespace Tolvane {

// Wraps the engine's graphics in widgets that the theme can colour. TintedWidget does the colour
// and alpha work on whatever Graphic() returns, so a derived widget only has to name its graphic.
// Themed versions add a style and an UpdateState that applies it; UiBackground also listens for
// the safe area while it is enabled.
ENGINE_ENUM(UiBackgroundStyle, Background, GdprBackground, PopupBackground, AsyncLoadingBackground);
ENGINE_ENUM(UiThemeableImageStyle, Ui);

/// A widget with one colour, whose alpha can be set on its own.
class TintedWidget : public engine::Component {
public:
    engine::Color GetColor() const { return Graphic().GetColor(); }
    void SetColor(engine::Color color) { Graphic().SetColor(color); }
    float Alpha() const { return GetColor().a; }
    // Keeps red, green and blue as they are, by reading the present colour and writing it back
    // with the new alpha.
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

private:
    // Returns a reference, so the graphic must be set before colour or alpha is touched.
    virtual engine::Graphic& Graphic() const = 0;
};

class UiImage : public TintedWidget {
public:
    const engine::Asset<engine::Sprite>& GetSprite() const { return Image->GetSprite(); }
    void SetSprite(const engine::Asset<engine::Sprite>& sprite) { Image->SetSprite(sprite); }

    engine::Ref<engine::Image> Image;

    ENGINE_FIELDS_AFTER(Component, Image)

private:
    engine::Graphic& Graphic() const override { return *Image; }
};

// The counterpart of UiImage for a bare texture instead of a sprite.
class UiRawImage : public TintedWidget {
public:
    const engine::Asset<engine::Texture>& GetTexture() const { return RawImage->GetTexture(); }
    void SetTexture(const engine::Asset<engine::Texture>& texture) { RawImage->SetTexture(texture); }

    engine::Ref<engine::RawImage> RawImage;

    ENGINE_FIELDS_AFTER(Component, RawImage)

private:
    engine::Graphic& Graphic() const override { return *RawImage; }
};

/// A picture in the theme's colour.
class UiThemeableImage : public Themed<UiImage> {
public:
    const UiThemeableImageStyleContent& GetStyleContent(UiThemeableImageStyle style) const;
    void UpdateState() override;

    // Takes effect at the next UpdateState, not on assignment.
    UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

    ENGINE_FIELDS_AFTER(UiImage, Style)
};

/// Fills its parent, and reaches on over the insets of the safe area.
class UiBackground : public Themed<TintedWidget>, public IAnySafeAreaListener {
public:
    const engine::Asset<engine::Sprite>& GetSprite() const { return Image->GetSprite(); }
    void SetSprite(const engine::Asset<engine::Sprite>& sprite) { Image->SetSprite(sprite); }

    const UiBackgroundStyleContent& GetStyleContent(UiBackgroundStyle style) const;
    void UpdateState() override;
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

    engine::Ref<UiImage> Image;
    UiBackgroundStyle Style = UiBackgroundStyle::Background;

    ENGINE_FIELDS_AFTER(Component, Image, Style)

private:
    void OnEnable() override;
    void OnDisable() override;
    // Goes through the wrapped UiImage to its engine image, so both references must be set. Sprite
    // and colour thus reach the same graphic, though SetSprite takes the way through the wrapper.
    engine::Graphic& Graphic() const override { return *Image->Image; }

    // Carries the safe area listener. OnDisable destroys it, and its destructor does so if the
    // background goes first, so no event reaches a background that is gone.
    ListenerEntity<AppEntity> _listener;
};

/// Gives the scroll bars that it has the theme's look.
class UiScrollView : public Themed<> {
public:
    void UpdateState() override;

    // Both are optional; UpdateState tests each before use.
    engine::Ref<engine::Image> HorizontalScrollbar;
    engine::Ref<engine::Image> VerticalScrollbar;

    ENGINE_FIELDS_AFTER(Component, HorizontalScrollbar, VerticalScrollbar)
};

} // namespace Tolvane
