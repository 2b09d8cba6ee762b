// A window on something larger, which the finger moves.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

/// Moves its content within the content's parent, which should have a RectMask. The content glides on after
/// a flick, and springs back when it is pulled past an end.
class ScrollRect : public CanvasElement, public IDragHandler, public IWheelHandler {
public:
    RectTransform& Content() const { return *_content; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    /// Switched off during a drag, an axis goes back to where the drag took it from, and stays there and
    /// still until the drag has ended.
    void SetHorizontal(bool scrolls) { SetScrolls(AxisX, scrolls); }
    void SetVertical(bool scrolls) { SetScrolls(AxisY, scrolls); }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right. Setting it ends any gliding.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { JumpTo(AxisY, position); }

    bool TakesPress() const override { return true; }
    void OnDragPossible(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void OnWheel(float notches) override;

    ENGINE_FIELDS_AFTER(Component, _content, _horizontal, _vertical, _horizontalScrollbar, _verticalScrollbar)

private:
    /// Along one axis: how far the view begins into the content, and where that may come to rest.
    struct Travel {
        float Offset;
        float Least;
        float Most;
        float View;

        float Overshoot(float offset) const { return offset - glm::clamp(offset, Least, Most); }
    };

    void OnDisable() override;
    void LateUpdate() override;

    RectTransform& Viewport() const;
    bool Scrolls(Axis axis) const { return axis == AxisX ? _horizontal : _vertical; }
    void SetScrolls(Axis axis, bool scrolls);
    Travel TravelAlong(Axis axis) const;
    void SetOffset(Axis axis, float offset);
    void JumpTo(Axis axis, float normalized);
    void Glide(Axis axis, float seconds);
    void PlaceScrollbar(RectTransform& bar, Axis axis) const;
    /// A point of the screen in the units of the viewport.
    Vec2 InViewport(Vec2 screenPoint) const;

    Ref<RectTransform> _content;
    /// Each is stretched over the part of its parent that stands for the view.
    Ref<RectTransform> _horizontalScrollbar;
    Ref<RectTransform> _verticalScrollbar;
    bool _horizontal = false;
    bool _vertical = true;

    bool _isDragging = false;
    Vec2 _grabPoint{0};
    Vec2 _grabOffset{0};
    /// Where the drag found the content, and the axes that were switched off while it lasted.
    Vec2 _dragStart{0};
    glm::bvec2 _isHeld{false};
    /// Of the offset, in units a second.
    Vec2 _velocity{0};
};

} // namespace engine
