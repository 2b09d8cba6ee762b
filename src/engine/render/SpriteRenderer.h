// A sprite in the world.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ShownSprite.h"

namespace engine {

class Sprite;

/// Draws a sprite in its object's xy plane.
class SpriteRenderer : public FlatRenderer {
public:
    /// How much of the sprite's native size makes one unit of the world.
    float PixelsPerUnit = 100;
    /// The point of the sprite that lies on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot{0.5f};

    const Asset<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);

    void Paint(DrawList& list, const Camera& camera) override;

    ENGINE_FIELDS_AFTER(Drawable, _sprite, PixelsPerUnit, Pivot)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Sprite> _sprite;
    ShownSprite _shown;
};

} // namespace engine
