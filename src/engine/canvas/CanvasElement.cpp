/*
 * Turns a group's alpha, a rectangle or a picture into changes to the draw style it is handed.
 * Alphas multiply and clips intersect with what the style already holds, while a cutout replaces
 * the one before it.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);
ENGINE_COMPONENT(ImageMask);

void CanvasGroup::Restyle(DrawStyle& style, const Camera* /*camera*/) const {
    style.Tint.a *= _alpha;
}

void RectMask::Restyle(DrawStyle& style, const Camera* camera) const {
    const Rect area = ScreenRect(rectTransform(), camera);
    style.Clip = style.Clip ? style.Clip->Intersection(area) : area;
}

namespace {

/// The whole rectangle, for a mask without a picture.
Image::Slices Plain(const Rect& area) {
    // Four lines along each axis bound three slices. Doubling the first and the last leaves the
    // outer slices empty, so the middle one covers the whole area.
    const Sprite& white = Sprite::White();
    return {{area.Min, area.Min, area.Max, area.Max},
            {white.Uv({0, 0}), white.Uv({0, 0}), white.Uv({1, 1}), white.Uv({1, 1})}};
}

} // namespace

void ImageMask::Restyle(DrawStyle& style, const Camera* camera) const {
    const Image* const image = EnabledComponent<Image>(gameObject());
    const Rect& area = rectTransform().LocalRect();
    const std::optional<Image::Slices> slices = image ? image->Slice() : std::optional(Plain(area));
    if (!slices || area.IsEmpty()) {
        // Nothing is inside a shape of no size.
        style.Tint.a = 0;
        return;
    }
    const Sprite* const sprite = image ? image->GetSprite().get() : nullptr;
    Cutout cutout{.Image = &(sprite ? *sprite : Sprite::White()).Image()};
    // Each point lies on the diagonal and gives the x of one upright line and the y of one level
    // line. Four points thus place the whole grid, which works only while its lines stay parallel
    // to the screen's edges.
    for (int line = 0; line < 4; ++line) {
        const Vec3 world = rectTransform().TransformPoint({slices->Places[line], 0});
        const Vec2 pixel = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
        cutout.PlacesX[line] = pixel.x;
        cutout.PlacesY[line] = pixel.y;
        cutout.UvsX[line] = slices->Uvs[line].x;
        cutout.UvsY[line] = slices->Uvs[line].y;
    }
    style.Cutout = cutout;
}

} // namespace engine
