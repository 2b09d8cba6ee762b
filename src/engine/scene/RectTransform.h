// A rectangle that is placed relative to its parent's rectangle.
#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// The anchors are two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). The
/// rectangle is as large as the span between them plus SizeDelta, and its pivot, about which it turns and
/// scales, lies AnchoredPosition away from the same relative point of that span.
/// Every change reaches the children before the call returns.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    RectTransform* AsRect() override { return this; }

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Changes SizeDelta so that the rectangle has this size with its present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    void SetLocalPosition(Vec3 position) override;

private:
    /// In the parent's space.
    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void FitToParent() override;

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Rect _rect;
};

} // namespace engine
