/*
 * Turns a sprite or a texture into quads for the draw list. For a sprite, Slice finds the cut
 * lines in the rectangle and in the texture, FilledPart trims the picture to the share that is
 * shown, and Build joins the two into at most nine quads. Colour and material are applied in Draw,
 * so changing them needs no new geometry.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Quads.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <array>

namespace engine {

ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(RawImage);

namespace {

/// The four lines each way that cut a rectangle into nine.
using Cuts = std::array<Vec2, 4>;

/// The texture of a material that is the picture itself.
const std::string PictureProperty = "_MainTex";

Cuts Cut(const Rect& area, Vec2 lowBorder, Vec2 highBorder) {
    return {area.Min, area.Min + lowBorder, area.Max - highBorder, area.Max};
}

Rect SliceAt(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

Vec2 LowBorder(const Sprite& sprite) {
    return {sprite.Border().Left, sprite.Border().Bottom};
}

Vec2 HighBorder(const Sprite& sprite) {
    return {sprite.Border().Right, sprite.Border().Top};
}

/// The largest scale up to `wanted` at which the borders fit.
float FittingBorderScale(Vec2 borders, Vec2 room, float wanted) {
    // Each axis can only lower the scale, and the second goes on from the first's result, so one
    // scale suits both. Borders that add up to 60 in a room of 40 bring a wanted 1 down to about
    // 0.67.
    for (const Axis axis : {AxisX, AxisY}) {
        if (borders[axis] * wanted > room[axis]) {
            wanted = room[axis] / borders[axis];
        }
    }
    return wanted;
}

} // namespace

void Image::SetSprite(const Asset<Sprite>& sprite) {
    Change(_sprite, sprite);
    // A disabled image holds no shown sprite; OnEnable takes it up.
    if (IsActiveAndEnabled()) {
        _shown = ShownSprite(_sprite);
    }
}

void Image::OnEnable() {
    // A picture about to be seen for the first time is painted while the rest of the frame goes on.
    _shown = ShownSprite(_sprite);
    Graphic::OnEnable();
}

void Image::OnDisable() {
    // The geometry is made anew when the image is next enabled, by when the sprite may have moved.
    _shown = {};
    Graphic::OnDisable();
}

void Image::SetNativeSize() {
    if (_sprite) {
        RectTransform& rect = rectTransform();
        // With both anchors at one point the parent's size adds nothing, so the size delta is the
        // whole size.
        rect.SetAnchorMax(rect.AnchorMin());
        rect.SetSizeDelta(_sprite->Size());
    }
}

float Image::PreferredSize(Axis axis) const {
    const bool stretches = !_sprite || LowBorder(*_sprite) + HighBorder(*_sprite) != Vec2(0);
    return stretches ? 0 : _sprite->Size()[axis];
}

Rect Image::FilledPart(Rect area) const {
    const Axis axis = _fillOrigin == FillOrigin::Left || _fillOrigin == FillOrigin::Right ? AxisX : AxisY;
    // At 0.25 of a width of 200 the empty part is 150: growing from the left lowers the right edge
    // by that much, growing from the right raises the left edge.
    const float empty = area.Size()[axis] * (1 - Clamp01(_fillAmount));
    if (_fillOrigin == FillOrigin::Left || _fillOrigin == FillOrigin::Bottom) {
        area.Max[axis] -= empty;
    } else {
        area.Min[axis] += empty;
    }
    return area;
}

std::optional<Image::Slices> Image::Slice() const {
    const Sprite& sprite = _sprite ? *_sprite : Sprite::White();
    Rect area = rectTransform().LocalRect();
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    if (_preserveAspect) {
        area = FitInside(area, sprite.Size());
    }
    const Vec2 low = LowBorder(sprite);
    const Vec2 high = HighBorder(sprite);
    const float scale = FittingBorderScale(low + high, area.Size(), _borderScale);
    // The source borders are fractions of the sprite and are not scaled, so a smaller border on
    // the canvas still shows the whole border of the picture.
    const Cuts sources = Cut({Vec2(0), Vec2(1)}, low / sprite.Size(), high / sprite.Size());
    Slices slices{Cut(area, low * scale, high * scale), {}};
    std::ranges::transform(sources, slices.Uvs.begin(), [&](Vec2 source) { return sprite.Uv(source); });
    return slices;
}

void Image::Build() {
    _quads.clear();
    const std::optional<Slices> slices = Slice();
    if (!slices) {
        return;
    }
    // Measured on the outer cut lines, so with a preserved aspect the fill counts from the fitted
    // picture and not from the object's rectangle.
    const Rect filled = FilledPart({slices->Places[0], slices->Places[3]});
    // Slices count row by row from the bottom left: slice 5 is column 2 of row 1.
    for (int slice = 0; slice < 9; ++slice) {
        const Rect place = SliceAt(slices->Places, slice % 3, slice / 3);
        const Rect source = SliceAt(slices->Uvs, slice % 3, slice / 3);
        const auto uvAt = [&](Vec2 point) {
            // A slice that the fill cuts in half gets half of its texture span, so the picture is
            // cropped and not squashed. This runs only for a slice with a visible part, so an
            // empty one is never divided by.
            return source.Min + source.Size() * (point - place.Min) / place.Size();
        };
        if (const Rect shown = place.Intersection(filled); !shown.IsEmpty()) {
            AppendQuad(_quads, shown, uvAt(shown.Min), uvAt(shown.Max));
        }
    }
}

void Image::Draw(DrawList& list, DrawStyle style) const {
    style.Image = &(_sprite ? *_sprite : Sprite::White()).Image();
    style.Tint = style.Tint * GetColor();
    if (_material) {
        style.Tint = style.Tint * _material->BaseColor;
        style.Greyscale = _material->Greyscale;
        if (_material->Shader) {
            style.Effect = _material.get();
            if (const Asset<Texture> picture = _material->GetTexture(PictureProperty)) {
                style.Image = picture.get();
            }
        }
    }
    list.AddQuads(_quads, style, transform().LocalToWorld());
}

void RawImage::Build() {
    _quads.clear();
    // The vertical coordinate is 1 at the bottom edge and 0 at the top.
    AppendQuad(_quads, rectTransform().LocalRect(), {0, 1}, {1, 0});
}

void RawImage::Draw(DrawList& list, DrawStyle style) const {
    style.Image = _texture.get();
    style.Tint = style.Tint * GetColor();
    list.AddQuads(_quads, style, transform().LocalToWorld());
}

} // namespace engine
