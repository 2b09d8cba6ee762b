// Words on a canvas, on the screen or in the world.
#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"

#include <string>
#include <vector>

namespace engine {

/// UTF-8 with the tags of RichText. It is shaped when the words or the font change, and placed when its
/// rectangle does; moving, scaling and fading it cost neither.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Null is the default font.
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(const Asset<Font>& font);
    const Asset<TextMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<TextMaterial> material) { _material = std::move(material); }
    /// Whether tags are applied or shown.
    void SetRichText(bool isRich);

    /// The size of the letters, unless they must shrink to fit.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    /// How small they may then become; 0 keeps them at their size.
    void SetMinFontSize(float size) { Change(_minFontSize, size); }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    void SetWrap(bool wrap) { Change(_wrap, wrap); }

    /// The text as it is placed in the present rectangle.
    const TextLayout& Layout() const;
    bool Overflows() const { return Layout().Overflows(); }
    /// The link under a point of the screen, or null.
    const TextLink* LinkAt(Vec2 screenPoint) const;

    float PreferredSize(Axis axis) const override;
    /// A text with links always does.
    bool TakesPress() const override;

    ENGINE_FIELDS_AFTER(Graphic, _text, _font, _material, _fontSize, _minFontSize, _weight, _alignment,
                        _lineSpacing, _wrap, _richText)

private:
    /// Glyphs that are drawn with one colour from one page of the atlas.
    struct Run {
        const Texture* Page;
        std::optional<Color> Tint;
        std::vector<DrawVertex> Quads;
    };

    void MarkDirty() override;
    void Build() override;
    void Draw(DrawList& list, DrawStyle style) const override;
    /// Draws all glyphs in one colour, swollen, blurred and moved by lengths in ems.
    void DrawBehind(DrawList& list, DrawStyle style, Color color, float swell, float blur, Vec2 offset) const;
    TextLayout& Shaped() const;
    TextFormat Format() const;

    std::string _text;
    Asset<Font> _font;
    Asset<TextMaterial> _material;
    float _fontSize = 48;
    float _minFontSize = 0;
    /// How far the strokes swell on each side, in ems. The letters keep their places.
    float _weight = 0;
    Alignment _alignment = Alignment::Center;
    float _lineSpacing = 1.15F;
    bool _wrap = true;
    bool _richText = true;

    /// The font that the layout is shaped with; null when it is out of date.
    mutable Asset<Font> _shapedWith;
    mutable TextLayout _layout;
    /// The box that the layout is arranged in, if it is.
    mutable std::optional<Vec2> _arrangedIn;
    std::vector<Run> _runs;
    /// Those of the layout, kept for their room.
    std::vector<GlyphId> _glyphs;
};

} // namespace engine
