// A picture for the canvas, for particles and for flat things in the world.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"

#include <functional>
#include <future>
#include <string>

namespace engine {

/// The margins that keep their size when a sprite is stretched.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

/// `assets/art/NAME.svg` or `.png`. An SVG's root element gives the native size in `width` and `height`, and
/// may give `data-border="left bottom right top"` and `data-resolution`, the pixels drawn per unit of size.
class Sprite {
public:
    static std::shared_ptr<Sprite> LoadAsset(const std::string& name);

    /// Plain white, from the same texture as other sprites so that it shares their draw calls.
    static const Sprite& White();

    /// `paint` runs when the sprite is first drawn, or before on another thread: it may use nothing but what
    /// it holds.
    Sprite(Vec2 size, SpriteBorder border, std::function<Picture()> paint);

    /// Starts painting on another thread if it has not been drawn yet, so that a frame that shows several new
    /// pictures waits for the largest of them rather than for all in turn.
    void Prefetch() const;

    /// The native size, in canvas units.
    Vec2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }

    const Texture& Image() const { return *Region().Page; }
    /// The same, to be shared: a material's texture, for instance.
    const Asset<Texture>& Page() const { return Region().Page; }

    /// The texture coordinate of a point from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Uv(Vec2 unit) const;

private:
    const Atlas::Region& Region() const;

    Vec2 _size;
    SpriteBorder _border;
    std::function<Picture()> _paint;
    mutable std::future<Picture> _painting;
    mutable Atlas::Region _region;
};

} // namespace engine
