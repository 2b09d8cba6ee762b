// What a component implements to hear the player's finger.
//
// An event goes to the nearest object, from the one that was hit upwards, that has an enabled handler of its
// kind, and there to every such handler.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 Position{0};
    /// The last movement; zero once the pointer has come to rest.
    Vec2 Delta{0};
    /// Smoothed, per second.
    Vec2 Velocity{0};
    Vec2 PressPosition{0};
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The press is over, wherever the finger is now: it lifted, or began to drag another object.
    virtual void OnPointerUp(const PointerEvent& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// After OnPointerUp, if the finger lifted over the object that it pressed and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// The finger slid off the object that it pressed, or lifted (after any click).
    virtual void OnPointerExit(const PointerEvent& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The finger is down and may go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*eventData*/) {}
    /// The finger has moved too far for a tap. OnDrag follows at once.
    virtual void OnBeginDrag(const PointerEvent& eventData) = 0;
    virtual void OnDrag(const PointerEvent& eventData) = 0;
    virtual void OnEndDrag(const PointerEvent& eventData) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive notches turn away from the player.
    virtual void OnWheel(float notches) = 0;
};

} // namespace engine
