// What draws a sprite holds it as shown, so that the sprites that nothing shows can give their room back.
#pragma once

#include "engine/assets/Asset.h"

#include <utility>

namespace engine {

class Sprite;

/// Held by whatever draws a sprite while that is active and enabled (an image, a sprite renderer,
/// particles). Whatever keeps a sprite's texture coordinates from one frame to the next must hold one, since
/// a sprite that nothing shows may be moved to another place in the atlas. A picture that is about to be
/// shown for the first time is painted ahead, while the rest of the frame goes on.
class ShownSprite {
public:
    ShownSprite() = default;
    explicit ShownSprite(Asset<Sprite> sprite);
    ShownSprite(const ShownSprite& other) : ShownSprite(other._sprite) {}
    ShownSprite& operator=(ShownSprite other) noexcept {
        std::swap(_sprite, other._sprite);
        return *this;
    }
    ~ShownSprite();

private:
    Asset<Sprite> _sprite;
};

} // namespace engine
