// A sideways flick between pages, over a list that scrolls upright.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class ScrollRect;

/// Watches the drags on a page's upright list. A drag that starts upright belongs to the list and never
/// turns the page. One that starts sideways holds the list still, and the first time it moves more than
/// `FlickDistance` sideways from one movement to the next it turns the page, once. Distances are in the
/// object's own units, which are those of the canvas unless it is scaled.
///
/// Put it on the list's object and before its ScrollRect, which then hears every drag after it.
class PageSwipe : public CanvasElement, public IDragHandler {
public:
    /// Between two movements of the finger.
    static constexpr float FlickDistance = 20;

    /// Raised with true for the next page, which a finger that moves left asks for.
    Signal<bool> Swiped;

    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    ENGINE_FIELDS_AFTER(Component, _list)

private:
    enum class Course { None, Starting, Upright, Sideways, Done };

    void OnDisable() override;
    ScrollRect* List() const;
    /// A point of the screen in the object's own space.
    Vec2 InUnits(Vec2 screenPoint) const;
    void LetListGo();

    /// The ScrollRect on the same object unless another is given.
    Ref<ScrollRect> _list;
    Course _course = Course::None;
    Vec2 _lastPosition{0};
    /// Whether this drag switched the list's upright scrolling off.
    bool _isHoldingList = false;
};

} // namespace engine
