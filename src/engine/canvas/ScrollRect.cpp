/*
 * Moves the content by an offset that is never stored: TravelAlong reads it from the transforms
 * each time, and SetOffset writes it back. Dragging, the wheel and set positions all go through
 * these two. OnEndDrag leaves a velocity, which LateUpdate hands to Glide frame by frame until the
 * content rests, and the scrollbars are placed after that movement. Past an end, a drag reckons
 * with the finger's full pull and shows it shortened by Stretch; PullFor leads back from the one
 * to the other.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect);

namespace {

/// A glide loses speed at this rate, so it covers its first speed divided by this.
constexpr float Friction = 3;
constexpr float SpringRate = 14;
/// The share of the finger's movement that the content follows just past an end.
constexpr float Give = 0.55F;
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.25F;
/// The share of the view that one notch of the wheel scrolls.
constexpr float WheelStep = 0.15F;

/// How far the content follows a pull past its end: ever less, and never by a whole view.
float Stretch(float pull, float view) {
    // With a view of 100, a pull of 100 gives 5500 / 155, about 35.5.
    return pull * Give * view / (std::abs(pull) * Give + view);
}

/// The pull that gives such a stretch.
float PullFor(float stretch, float view) {
    // The inverse of Stretch: 35.5 in a view of 100 gives about 100 again. The lower bound of 1
    // keeps the divisor above zero when the stretch comes near the whole view or exceeds it.
    return stretch * view / (Give * std::max(view - std::abs(stretch), 1.0F));
}

} // namespace

RectTransform& ScrollRect::Viewport() const {
    return _content->Parent()->gameObject().rectTransform();
}

ScrollRect::Travel ScrollRect::TravelAlong(Axis axis) const {
    const Rect& view = Viewport().LocalRect();
    // Grows as the content moves left or down: with the view's edge at -50 and the content's at
    // -80, the offset is 30.
    const float offset = view.Min[axis] - _content->LocalPosition()[axis] - _content->LocalRect().Min[axis];
    const float excess = _content->Size()[axis] - view.Size()[axis];
    // Content that is smaller than the view rests at the side of its pivot.
    const float rest = std::min(excess, 0.0F) * _content->Pivot()[axis];
    // Content of 300 in a view of 100 travels from 0 to 200. Content of 60 with its pivot at 0.5
    // has an excess of -40, so both ends are -20 and it rests in the middle. The view counts as at
    // least 1 because others divide by it.
    return {offset, rest, excess > 0 ? excess : rest, std::max(view.Size()[axis], 1.0F)};
}

void ScrollRect::SetOffset(Axis axis, float offset) {
    Vec2 position = _content->AnchoredPosition();
    // Position and offset run against each other, hence old minus new: going from 30 to 50 moves
    // the content by -20.
    position[axis] += TravelAlong(axis).Offset - offset;
    _content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() const {
    RebuildLayouts();
    Vec2 position = _content->Pivot();
    for (const Axis axis : {AxisX, AxisY}) {
        // Without room to travel there is no range to divide by, and the axis keeps the pivot as
        // its answer.
        if (const Travel travel = TravelAlong(axis); travel.Most > travel.Least) {
            position[axis] = InverseLerp(travel.Least, travel.Most, travel.Offset);
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    JumpTo(AxisX, position.x);
    JumpTo(AxisY, position.y);
}

void ScrollRect::JumpTo(Axis axis, float normalized) {
    RebuildLayouts();
    const Travel travel = TravelAlong(axis);
    SetOffset(axis, Lerp(travel.Least, travel.Most, Clamp01(normalized)));
    _velocity[axis] = 0;
}

Vec2 ScrollRect::InViewport(Vec2 screenPoint) const {
    return ScreenToLocal(Viewport(), screenPoint).value_or(_grabPoint);
}

void ScrollRect::OnDragPossible(const PointerEvent& /*eventData*/) {
    _velocity = Vec2(0);
}

void ScrollRect::SetScrolls(Axis axis, bool scrolls) {
    (axis == AxisX ? _horizontal : _vertical) = scrolls;
    // Only the first switching off in a drag puts the content back. The axis then stays held even
    // if it is switched on again, until the next drag clears it.
    if (!scrolls && _isDragging && !_isHeld[axis]) {
        _isHeld[axis] = true;
        _velocity[axis] = 0;
        SetOffset(axis, _dragStart[axis]);
    }
}

void ScrollRect::OnBeginDrag(const PointerEvent& eventData) {
    _isDragging = true;
    _isHeld = glm::bvec2(false);
    _grabPoint = InViewport(eventData.Position);
    for (const Axis axis : {AxisX, AxisY}) {
        // Content that is caught while it springs back must not jump.
        const Travel travel = TravelAlong(axis);
        _dragStart[axis] = travel.Offset;
        const float stretch = travel.Overshoot(travel.Offset);
        // Content caught 35.5 past the end of a view of 100 is grabbed as if pulled by 100, which
        // OnDrag stretches to 35.5 again.
        _grabOffset[axis] = travel.Offset - stretch + PullFor(stretch, travel.View);
    }
}

void ScrollRect::OnDrag(const PointerEvent& eventData) {
    // Reckoned from the start of the drag and not from the last movement, so errors do not add up
    // and a finger that returns brings the content back with it.
    const Vec2 wanted = _grabOffset + _grabPoint - InViewport(eventData.Position);
    for (const Axis axis : {AxisX, AxisY}) {
        if (_isDragging && Scrolls(axis) && !_isHeld[axis]) {
            const Travel travel = TravelAlong(axis);
            const float pull = travel.Overshoot(wanted[axis]);
            SetOffset(axis, wanted[axis] - pull + Stretch(pull, travel.View));
        }
    }
}

void ScrollRect::OnEndDrag(const PointerEvent& eventData) {
    _isDragging = false;
    // The difference of two converted points turns the velocity into viewport units. It is taken
    // backwards because the offset falls as the finger moves right or up.
    const Vec2 flick = InViewport(eventData.Position) - InViewport(eventData.Position + eventData.Velocity);
    for (const Axis axis : {AxisX, AxisY}) {
        const Travel travel = TravelAlong(axis);
        // Content let go past an end gets no speed from the finger; the spring in Glide starts it
        // from rest.
        const bool glides = Scrolls(axis) && !_isHeld[axis] && travel.Overshoot(travel.Offset) == 0;
        _velocity[axis] = glides ? flick[axis] : 0;
    }
}

void ScrollRect::OnWheel(float notches) {
    const Axis axis = _vertical ? AxisY : AxisX;
    if (!Scrolls(axis) || _isDragging) {
        return;
    }
    const Travel travel = TravelAlong(axis);
    const float wanted = travel.Offset + notches * WheelStep * travel.View * (axis == AxisY ? 1.0F : -1.0F);
    // The wheel stops dead at an end instead of stretching. In a view of 400 one notch is 60, or
    // less if the end is nearer.
    SetOffset(axis, wanted - travel.Overshoot(wanted));
    _velocity = Vec2(0);
}

void ScrollRect::OnDisable() {
    CanvasElement::OnDisable();
    _isDragging = false;
    _velocity = Vec2(0);
}

void ScrollRect::LateUpdate() {
    // Sizes must be settled first, since the ends of the travel are derived from them.
    RebuildLayouts();
    for (const Axis axis : {AxisX, AxisY}) {
        if (!_isDragging && Scrolls(axis)) {
            Glide(axis, Time::UnscaledDeltaTime());
        }
        if (RectTransform* const bar = (axis == AxisX ? _horizontalScrollbar : _verticalScrollbar).Get()) {
            PlaceScrollbar(*bar, axis);
        }
    }
}

void ScrollRect::Glide(Axis axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    const float overshoot = travel.Overshoot(travel.Offset);
    float& velocity = _velocity[axis];
    // Both must be small: a fast pass through the end position is not rest, nor is a slow moment
    // far outside. The remaining overshoot is then removed in one step.
    if (std::abs(velocity) < RestSpeed && std::abs(overshoot) < RestDistance) {
        velocity = 0;
        if (overshoot != 0) {
            SetOffset(axis, travel.Offset - overshoot);
        }
    } else if (overshoot == 0) {
        // The exact loss over the frame, and the distance is that loss divided by Friction. A
        // speed of 300 thus covers 100 in all, however the time is cut into frames.
        const float lost = velocity * (1 - std::exp(-Friction * seconds));
        velocity -= lost;
        SetOffset(axis, travel.Offset + lost / Friction);
    } else {
        // A critically damped spring, solved exactly so that the frame rate does not matter.
        const float push = (velocity + SpringRate * overshoot) * seconds;
        const float decay = std::exp(-SpringRate * seconds);
        velocity = (velocity - SpringRate * push) * decay;
        SetOffset(axis, travel.Offset - overshoot + (overshoot + push) * decay);
    }
}

void ScrollRect::PlaceScrollbar(RectTransform& bar, Axis axis) const {
    const Travel travel = TravelAlong(axis);
    // With ends at 0 and 200, a view of 100 and an offset of 50, the bar spans 1/6 to 1/2. Past an
    // end the clamping makes it shorter: at -20 it spans 0 to 80/300.
    const float whole = travel.Most - travel.Least + travel.View;
    Vec2 min = bar.AnchorMin();
    Vec2 max = bar.AnchorMax();
    min[axis] = Clamp01(travel.Offset / whole);
    max[axis] = Clamp01((travel.Offset + travel.View) / whole);
    bar.SetAnchors(min, max);
    bar.gameObject().SetActive(travel.Most > travel.Least);
}

} // namespace engine
