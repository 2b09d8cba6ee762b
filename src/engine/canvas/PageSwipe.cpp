/*
 * Sorts a drag by its first movement into upright or sideways, and raises Swiped at most once for
 * a sideways one. The course runs from Starting to Upright, or to Sideways and then Done, and
 * returns to None when the drag ends or the component is disabled.
 */
#include "engine/canvas/PageSwipe.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(PageSwipe);

ScrollRect* PageSwipe::List() const {
    return _list ? _list.Get() : GetComponent<ScrollRect>();
}

Vec2 PageSwipe::InUnits(Vec2 screenPoint) const {
    return ScreenToLocal(rectTransform(), screenPoint).value_or(_lastPosition);
}

void PageSwipe::OnBeginDrag(const PointerEvent& eventData) {
    _course = Course::Starting;
    _lastPosition = InUnits(eventData.Position);
}

void PageSwipe::OnDrag(const PointerEvent& eventData) {
    const Vec2 position = InUnits(eventData.Position);
    // The exchange leaves the new position for the next call. From x 100 to 75, moved.x is -25,
    // which is beyond 20, so Swiped gets true.
    const Vec2 moved = position - std::exchange(_lastPosition, position);
    switch (_course) {
    case Course::Starting: {
        // From the press, since the drag began only once the finger had strayed from it.
        const Vec2 travel = position - InUnits(eventData.PressPosition);
        if (std::abs(travel.y) > std::abs(travel.x)) {
            _course = Course::Upright;
        } else {
            _course = Course::Sideways;
            ScrollRect* const list = List();
            // Remembers only a list that did scroll upright, so that LetListGo never switches on
            // one that was off before the drag.
            _isHoldingList = list && list->Vertical();
            if (_isHoldingList) {
                list->SetVertical(false);
            }
        }
        return;
    }
    case Course::Sideways:
        if (std::abs(moved.x) > FlickDistance) {
            _course = Course::Done;
            Swiped(moved.x < 0);
        }
        return;
    default:
        return;
    }
}

void PageSwipe::OnEndDrag(const PointerEvent& /*eventData*/) {
    LetListGo();
}

void PageSwipe::OnDisable() {
    CanvasElement::OnDisable();
    LetListGo();
}

void PageSwipe::LetListGo() {
    if (ScrollRect* const list = List(); list && std::exchange(_isHoldingList, false)) {
        list->SetVertical(true);
    }
    _course = Course::None;
}

} // namespace engine
