#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);

void CanvasGroup::Restyle(DrawStyle& style, const Camera* /*camera*/) const {
    style.Tint.a *= _alpha;
}

void RectMask::Restyle(DrawStyle& style, const Camera* camera) const {
    const Rect area = ScreenRect(rectTransform(), camera);
    style.Clip = style.Clip ? style.Clip->Intersection(area) : area;
}

} // namespace engine
