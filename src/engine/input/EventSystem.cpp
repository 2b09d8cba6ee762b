#include "engine/input/EventSystem.h"

#include "engine/core/Guarded.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(EventSystem);

namespace {

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float TapSlack = 0.01F;
constexpr float FurthestDragBegin = 2.5F * TapSlack;
/// A pointer that has not moved for this long is at rest.
constexpr float RestSeconds = 0.07F;
/// Evens out the jitter between the pointer's rate and the frame rate.
constexpr float VelocitySmoothingSeconds = 0.03F;

template <class Handler>
Handler* AsEnabled(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object from `object` upwards that has such a handler.
template <class Handler>
GameObject* FindTarget(const GameObject* object) {
    for (const Transform* at = object ? &object->transform() : nullptr; at; at = at->Parent()) {
        if (std::ranges::any_of(at->gameObject().Components(), [](const auto& component) {
                return AsEnabled<Handler>(*component) != nullptr;
            })) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const GameObject* target, void (Handler::*operation)(Parameter), const Argument& argument) {
    // By index, because a handler may add a component.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        if (Handler* const handler = AsEnabled<Handler>(*target->Components()[i])) {
            Guarded([&] { (handler->*operation)(argument); });
        }
    }
}

} // namespace

GameObject* EventSystem::ClickTargetAt(Vec2 screenPoint) {
    return FindTarget<IPointerClickHandler>(Input::Current().ObjectAt(screenPoint));
}

void EventSystem::OnEnable() {
    Input::Current().PointerChanged.Add({this, &EventSystem::OnPointerChanged});
}

void EventSystem::OnDisable() {
    Input::Current().PointerChanged.RemoveAllOf(this);
    Release(false);
}

void EventSystem::OnPointerChanged(const Input::PointerChange& change) {
    using enum Input::PointerChange::Kind;
    switch (change.What) {
    case Down:
        return Press(change.Position);
    case Move:
        return this->Move(change.Position);
    case Up:
        return Release(true);
    case Cancel:
        return Release(false);
    case Wheel:
        return Send(FindTarget<IWheelHandler>(Input::Current().ObjectAt(change.Position)),
                    &IWheelHandler::OnWheel, change.Notches);
    }
}

void EventSystem::Press(Vec2 position) {
    // The host may have missed the end of the last press.
    Release(false);

    const std::optional<PointerHit> pointerHit = Input::Current().HitAt(position);
    const GameObject* const hit = pointerHit ? pointerHit->Target : nullptr;
    _isOnWorld = pointerHit && pointerHit->On == PointerHit::Surface::World;
    _isPressed = true;
    _lastMoveTime = Time::UnscaledNow();
    _event = {.Position = position, .PressPosition = position};
    _targets = {FindTarget<IPointerUpHandler>(hit), FindTarget<IPointerClickHandler>(hit),
                FindTarget<IPointerExitHandler>(hit), FindTarget<IDragHandler>(hit)};
    Send(FindTarget<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, _event);
    Send(_targets.Drag.Get(), &IDragHandler::OnDragPossible, _event);
}

void EventSystem::Move(Vec2 position) {
    if (!_isPressed || position == _event.Position) {
        return;
    }
    TrackMovement(position);
    if (_targets.Exit &&
        FindTarget<IPointerExitHandler>(Input::Current().ObjectAt(position)) != _targets.Exit.Get()) {
        SendExit();
    }
    if (!_isDragging && _targets.Drag &&
        glm::distance(position, _event.PressPosition) > TapSlack * Screen::Height()) {
        BeginDrag();
    }
    if (_isDragging) {
        Send(_targets.Drag.Get(), &IDragHandler::OnDrag, _event);
    }
}

void EventSystem::TrackMovement(Vec2 position) {
    const double sinceLast = Time::UnscaledNow() - std::exchange(_lastMoveTime, Time::UnscaledNow());
    const float seconds = std::max(static_cast<float>(sinceLast), Time::UnscaledDeltaTime());
    _event.Delta = position - _event.Position;
    _event.Position = position;
    if (seconds > 0) {
        const float weight = 1 - std::exp(-seconds / VelocitySmoothingSeconds);
        _event.Velocity = Lerp(_event.Velocity, _event.Delta / seconds, weight);
    }
}

void EventSystem::BeginDrag() {
    _isDragging = true;
    _targets.Click = nullptr;
    if (_targets.Up != _targets.Drag) {
        SendUp();
    }
    // In a slow frame a whole flick arrives as one movement. It began near the press, and the rest is drag.
    PointerEvent begin = _event;
    const Vec2 travel = _event.Position - _event.PressPosition;
    if (const float furthest = FurthestDragBegin * Screen::Height(); glm::length(travel) > furthest) {
        begin.Position = _event.PressPosition + glm::normalize(travel) * furthest;
    }
    Send(_targets.Drag.Get(), &IDragHandler::OnBeginDrag, begin);
}

void EventSystem::Release(bool mayClick) {
    if (!std::exchange(_isPressed, false)) {
        return;
    }
    if (!mayClick || Time::UnscaledNow() - _lastMoveTime > RestSeconds) {
        _event.Delta = _event.Velocity = Vec2(0);
    }
    // Decided first: the handlers of the lift may move or hide what is under the finger.
    const bool isClick = mayClick && IsClickAt(_event.Position);
    SendUp();
    if (isClick) {
        Send(_targets.Click.Get(), &IPointerClickHandler::OnPointerClick, _event);
    }
    if (std::exchange(_isDragging, false)) {
        Send(_targets.Drag.Get(), &IDragHandler::OnEndDrag, _event);
    }
    SendExit();
}

bool EventSystem::IsClickAt(Vec2 position) const {
    if (!_targets.Click) {
        return false;
    }
    if (ClickTargetAt(position) == _targets.Click.Get()) {
        return true;
    }
    // A camera that glides on must not take a tap away from what the player saw under a finger that stayed.
    // Only a canvas that has come over the finger since the press cancels such a click.
    if (!_isOnWorld || glm::distance(position, _event.PressPosition) > TapSlack * Screen::Height()) {
        return false;
    }
    const std::optional<PointerHit> now = Input::Current().HitAt(position);
    return !now || now->On == PointerHit::Surface::World;
}

void EventSystem::SendUp() {
    Send(std::exchange(_targets.Up, nullptr).Get(), &IPointerUpHandler::OnPointerUp, _event);
}

void EventSystem::SendExit() {
    Send(std::exchange(_targets.Exit, nullptr).Get(), &IPointerExitHandler::OnPointerExit, _event);
}

} // namespace engine
