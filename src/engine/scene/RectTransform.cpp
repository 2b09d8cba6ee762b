/*
 * Turns anchors, pivot, anchored position and size delta into a position and a rectangle. The
 * setters store their values and call FitToParent, which moves the pivot, works out the rectangle
 * and, if that changed, fits the children and notifies the components.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Component.h"

#include <utility>

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    FitToParent();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    FitToParent();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    FitToParent();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    FitToParent();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // With a pivot of 0.5, offsets (10, 20) and (110, 70) give a size delta of (100, 50) and an
    // anchored position of (60, 45).
    _anchoredPosition = min + _sizeDelta * _pivot;
    FitToParent();
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The reverse of the sum in FitToParent, so that the next fit lands on the same position.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    MoveTo(position);
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* const parent = Parent() ? Parent()->AsRect() : nullptr;
    const Rect outer = parent ? parent->_rect : Rect();
    return {outer.Min + outer.Size() * _anchorMin, outer.Min + outer.Size() * _anchorMax};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min + span.Size() * _pivot;
}

void RectTransform::FitToParent() {
    MoveTo({AnchorPoint() + _anchoredPosition, LocalPosition().z});

    const Vec2 size = AnchorSpan().Size() + _sizeDelta;
    // A size of 200 x 100 with pivot (0.5, 0) starts at (-100, 0).
    const Rect rect = Rect::FromSize(-size * _pivot, size);
    // Children depend on this rectangle alone, so a mere move ends here.
    if (std::exchange(_rect, rect) == rect) {
        return;
    }
    // By index, because a hook below may add a child.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        if (RectTransform* const child = Children()[i]->AsRect()) {
            child->FitToParent();
        }
    }
    gameObject().Notify(&Component::OnRectChanged);
}

} // namespace engine
