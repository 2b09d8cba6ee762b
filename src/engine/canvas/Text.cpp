/*
 * Shapes words into glyphs, arranges them in the rectangle and draws them as quads from the pages
 * of a font's distance fields. Shaping and arranging are both put off until they are needed: a
 * null _shapedWith calls for the first, an empty _arrangedIn for the second. Build then sorts the
 * placed glyphs into runs, and Draw only reads those, so colours and the material's look are
 * applied at drawing.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Quads.h"
#include "engine/scene/ComponentRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace engine {

ENGINE_COMPONENT(Text);

namespace {

/// A glyph's distance field has this value on the outline, and falls by `FieldPerEm` outwards.
constexpr float FieldOnOutline = 0.5F;
constexpr float FieldPerEm = FieldOnOutline / Font::FieldReach;
/// Below this the border of a glyph's quad would show.
constexpr float FaintestField = 0.04F;

} // namespace

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        // MarkDirty forgets only the arrangement, so new words must drop the shaping themselves.
        _shapedWith = nullptr;
        MarkDirty();
    }
}

void Text::SetFont(const Asset<Font>& font) {
    if (font != _font) {
        _shapedWith = nullptr;
        Change(_font, font);
    }
}

void Text::SetRichText(bool isRich) {
    if (isRich != _richText) {
        _shapedWith = nullptr;
        Change(_richText, isRich);
    }
}

void Text::MarkDirty() {
    // The box may be unchanged while the font size or the alignment is not, so comparing boxes in
    // Layout would miss it.
    _arrangedIn.reset();
    Graphic::MarkDirty();
}

TextLayout& Text::Shaped() const {
    if (!_shapedWith) {
        _shapedWith = _font ? _font : Font::Default();
        _layout.Shape(*_shapedWith, _richText ? RichText::Parse(_text) : RichText::Plain(_text));
    }
    return _layout;
}

TextFormat Text::Format() const {
    return {_fontSize, _minFontSize > 0 ? _minFontSize : _fontSize, ToFraction(_alignment), _lineSpacing,
            _wrap};
}

const TextLayout& Text::Layout() const {
    // Compared, because an inactive text is not told when its rectangle changes.
    if (const Vec2 box = rectTransform().Size(); _arrangedIn != box) {
        Shaped().Arrange(Format(), box);
        _arrangedIn = box;
    }
    return _layout;
}

const TextLink* Text::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(rectTransform(), screenPoint);
    // The layout counts from the rectangle's minimum corner, while the local point counts from the
    // object's origin. Build adds the same corner to each glyph.
    const int link = local ? Layout().LinkAt(*local - rectTransform().LocalRect().Min) : NoLink;
    return link == NoLink ? nullptr : &_layout.Links()[link];
}

float Text::PreferredSize(Axis axis) const {
    // The width is measured as if there were endless room, but the height for the present width,
    // so the width has to be settled before the height is asked for.
    const float width = axis == AxisX ? std::numeric_limits<float>::infinity() : rectTransform().Size().x;
    return Shaped().Measure(Format(), width)[axis];
}

bool Text::TakesPress() const {
    return RaycastTarget() || !Shaped().Links().empty();
}

void Text::Build() {
    const TextLayout& layout = Layout();
    _runs.clear();
    _glyphs.clear();
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
        _glyphs.push_back(glyph.Glyph);
    }
    _shapedWith->Prepare(_glyphs);
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
        const GlyphPicture& picture = _shapedWith->Picture(glyph.Glyph);
        // A glyph without a page has nothing to draw, and skipping it does not break the run
        // around it.
        if (!picture.Page) {
            continue;
        }
        // Only neighbours are joined, which keeps the glyphs in their order: tints of red, red,
        // none, red make three runs.
        if (_runs.empty() || _runs.back().Page != picture.Page || _runs.back().Tint != glyph.Tint) {
            _runs.push_back({picture.Page, glyph.Tint});
        }
        const Vec2 pen = rectTransform().LocalRect().Min + glyph.Origin;
        AppendQuad(_runs.back().Quads,
                   {pen + picture.Area.Min * layout.Size(), pen + picture.Area.Max * layout.Size()},
                   picture.UvBottomLeft, picture.UvTopRight);
    }
}

void Text::Draw(DrawList& list, DrawStyle style) const {
    style.Tint.a *= GetColor().a;
    if (const TextMaterial* const look = _material.get()) {
        // The shadow comes first, then the outline, then the letters, each over the one before.
        // The shadow swells by the outline's width too, so that it matches the outlined shape.
        DrawBehind(list, style, look->ShadowColor, look->OutlineWidth, look->ShadowSoftness,
                   look->ShadowOffset);
        DrawBehind(list, style, look->OutlineColor, look->OutlineWidth, 0, Vec2(0));
    }
    const Color inherited = style.Tint;
    // A lower edge value lies further out in the field, so a positive weight thickens the strokes
    // and a negative one thins them.
    style.FieldEdge = FieldOnOutline - _weight * FieldPerEm;
    for (const Run& run : _runs) {
        style.Image = run.Page;
        // The text's own alpha is already in the inherited tint. Taken twice, a text at 0.5 would
        // be drawn at 0.25.
        style.Tint = inherited * run.Tint.value_or(GetColor().WithAlpha(1));
        list.AddQuads(run.Quads, style, transform().LocalToWorld());
    }
}

void Text::DrawBehind(DrawList& list, DrawStyle style, Color color, float swell, float blur,
                      Vec2 offset) const {
    if (color.a <= 0) {
        return;
    }
    // What lies behind shows through fading letters, so it fades sooner than they do.
    style.Tint = style.Tint * color.WithAlpha(color.a * style.Tint.a);
    style.FieldEdge = std::max(FieldOnOutline - (_weight + swell) * FieldPerEm, FaintestField);
    // Keeps the edge less its softness from falling below FaintestField: with an edge of 0.3, the
    // softness is at most 0.26.
    style.FieldSoftness = std::min(blur * FieldPerEm, style.FieldEdge - FaintestField);
    const Mat4 place = glm::translate(transform().LocalToWorld(), Vec3(offset * _layout.Size(), 0));
    for (const Run& run : _runs) {
        style.Image = run.Page;
        list.AddQuads(run.Quads, style, place);
    }
}

} // namespace engine
