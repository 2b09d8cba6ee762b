/*
 * Paints a graphic only if it can be seen, and builds its geometry as late as possible: a change
 * merely clears a flag, and the next visible paint builds before it draws.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

void Graphic::Paint(DrawList& list, const DrawStyle& inherited) {
    DrawStyle style = inherited;
    if (!_maskable) {
        style.Clip.reset();
        style.Cutout.reset();
    }
    // Most of a long list is scrolled out of sight.
    if (_color.a <= 0 || (style.Clip && style.Clip->Intersection(ScreenRect(rectTransform())).IsEmpty())) {
        return;
    }
    if (!std::exchange(_isBuilt, true)) {
        Build();
    }
    Draw(list, style);
}

void Graphic::MarkDirty() {
    _isBuilt = false;
    CanvasElement::MarkDirty();
}

} // namespace engine
