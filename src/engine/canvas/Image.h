// Pictures on a canvas.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShownSprite.h"

#include <array>
#include <vector>

namespace engine {

class Sprite;
struct Material;

/// The edge that a partly filled image grows from.
ENGINE_ENUM(FillOrigin, Left, Right, Bottom, Top);

/// A sprite, or without one a plain rectangle. A sprite that has a border is drawn in nine slices: the
/// corners keep their size, and shrink without losing their shape where the rectangle is too small for them.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Asset<Sprite>& sprite);
    /// Its colour and its greyscale apply. One with a shader draws the image, and its texture "_MainTex", if
    /// it has one, takes the place of the sprite's.
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// The share of the image that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Scales the slices that keep their size: 0.5 draws a card's rounded corners at half their radius, as a
    /// sprite drawn at twice its pixels per unit would be.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { Change(_borderScale, std::max(scale, 0.0F)); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float PreferredSize(Axis axis) const override;

    /// The four lines each way that cut the picture into nine, in the object's space, and the texture
    /// coordinates on them. Both run from the bottom left.
    struct Slices {
        std::array<Vec2, 4> Places;
        std::array<Vec2, 4> Uvs;
    };
    /// None while the rectangle is empty.
    std::optional<Slices> Slice() const;

    ENGINE_FIELDS_AFTER(Graphic, _sprite, _material, _fillAmount, _fillOrigin, _preserveAspect, _borderScale)

    void OnEnable() override;
    void OnDisable() override;

private:
    void Build() override;
    void Draw(DrawList& list, DrawStyle style) const override;
    Rect FilledPart(Rect area) const;

    Asset<Sprite> _sprite;
    /// The sprite while the image is enabled, which keeps its place for the coordinates of `_quads`.
    ShownSprite _shown;
    Asset<Material> _material;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _preserveAspect = false;
    float _borderScale = 1;
    std::vector<DrawVertex> _quads;
};

/// A whole texture.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}

    const Asset<Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Asset<Texture>& texture) { Change(_texture, texture); }

    float PreferredSize(Axis /*axis*/) const override { return 0; }

    ENGINE_FIELDS_AFTER(Graphic, _texture)

private:
    void Build() override;
    void Draw(DrawList& list, DrawStyle style) const override;

    Asset<Texture> _texture;
    std::vector<DrawVertex> _quads;
};

} // namespace engine
