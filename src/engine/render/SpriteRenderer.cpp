#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (IsActiveAndEnabled()) {
        _shown = ShownSprite(_sprite);
    }
}

void SpriteRenderer::OnEnable() {
    // As an image's: painted while the rest of the frame goes on, and kept in its place while shown.
    _shown = ShownSprite(_sprite);
    FlatRenderer::OnEnable();
}

void SpriteRenderer::OnDisable() {
    _shown = {};
    FlatRenderer::OnDisable();
}

void SpriteRenderer::Paint(DrawList& list, const Camera& /*camera*/) {
    if (!_sprite) {
        return;
    }
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vec3((Vec2(x, y) - Pivot) * _sprite->Size() / PixelsPerUnit, 0),
                          _sprite->Uv({x, y})};
    };
    const DrawVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    list.AddQuads(corners, {.Image = &_sprite->Image(), .Tint = GetColor()}, transform().LocalToWorld());
}

} // namespace engine
