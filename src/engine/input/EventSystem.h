// Turns the pointer's changes into presses, clicks and drags.
#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// Pointer handlers hear the finger while the scene has one of these enabled.
class EventSystem : public Component {
public:
    /// The object whose handlers a tap at this point would reach, or null.
    static GameObject* ClickTargetAt(Vec2 screenPoint);

private:
    /// Who is still owed an event of the present press.
    struct Targets {
        Ref<GameObject> Up;
        Ref<GameObject> Click;
        Ref<GameObject> Exit;
        Ref<GameObject> Drag;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerChanged(const Input::PointerChange& change);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void TrackMovement(Vec2 position);
    void BeginDrag();
    void Release(bool mayClick);
    bool IsClickAt(Vec2 position) const;
    void SendUp();
    void SendExit();

    PointerEvent _event;
    Targets _targets;
    double _lastMoveTime = 0;
    bool _isPressed = false;
    /// The press hit the world, not a canvas.
    bool _isOnWorld = false;
    bool _isDragging = false;
};

} // namespace engine
