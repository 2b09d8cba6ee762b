// A picture for the canvas, for particles and for flat things in the world.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"
#include "engine/render/ShownSprite.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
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
///
/// Records and assets hold many pictures for the whole run that are shown only now and then, such as the
/// pieces of every puzzle. So a sprite keeps its place in the atlas only while something shows it: when the
/// atlas runs short, a sprite that nothing shows and that was not drawn in this frame gives its place back,
/// and what was painted for it ahead, and it is painted again when it is next shown. A picture too large for
/// the atlas has a texture of its own, which it gives up likewise when another such picture is drawn, or
/// once nothing has shown it for a while.
class Sprite : public std::enable_shared_from_this<Sprite> {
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
    /// The same, to be shared. It holds this picture only while something shows the sprite.
    const Asset<Texture>& Page() const { return Region().Page; }

    /// The texture coordinate of a point from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Uv(Vec2 unit) const;

    /// Whether the sprite has a place in the atlas now.
    bool IsPlaced() const { return _region.Page != nullptr; }
    /// Whether a picture painted ahead waits for the sprite's first draw.
    bool IsPaintedAhead() const { return _painting.valid(); }

    /// The sprites that nothing shows and that no draw of this frame used give back their places, their
    /// textures of their own and what was painted for them ahead: before the atlas takes another page, and
    /// when much has just been hidden for a long while, such as at a scene's end.
    static void LetUnshownGo();

    /// The pictures with a texture of their own that nothing has shown for `UnshownTextureSeconds` give it
    /// up, looked for once a second at most; whether any did. Such as the main menu's, 11 MB with the GPU's
    /// copies, which a player who has gone on to play may not see again for a long while: they are painted
    /// again side by side when it next shows.
    static bool LetLongUnshownTexturesGo();

    static constexpr double UnshownTextureSeconds = 10;

private:
    friend class ShownSprite;
    /// The sprites of this run.
    struct Loaded;

    const Atlas::Region& Region() const;
    /// Keeps track of the sprite while it has a place or a picture painted ahead.
    void Remember() const;
    /// As the sprite takes a texture of its own, the others with one that nothing shows give theirs up.
    /// Such pictures are few and large, such as a theme's scenery, which a level hides only for a while until
    /// the next level shows it again, but which the next theme replaces for good.
    void LetUnshownOwnTexturesGo() const;
    /// Of the sprites that nothing shows and that no draw of this frame used, those `which` picks.
    static void LetUnshownGo(const std::function<bool(const Sprite&)>& which);
    /// Too large for the atlas, the sprite has a texture to itself and no place on a page. A place is a null
    /// pointer that gives it back, so only its count tells it from none.
    bool HasOwnTexture() const { return _region.Page && _region.Place.use_count() == 0; }

    Vec2 _size;
    SpriteBorder _border;
    std::function<Picture()> _paint;
    mutable std::future<Picture> _painting;
    mutable Atlas::Region _region;
    mutable int _shown = 0;
    /// Whether the sprite is in the list of those with a place or a picture painted ahead.
    mutable bool _isRemembered = false;
    /// The frame that last drew or laid out the sprite, whose batches may still point at its page.
    mutable std::int64_t _lastUse = -1;
    /// When the last thing that showed the sprite stopped, in unscaled seconds.
    mutable double _hiddenAt = 0;
};

} // namespace engine
