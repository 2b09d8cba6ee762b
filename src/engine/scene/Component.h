// The base of everything that can be put on a scene object.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <cstdint>

namespace engine {

/// A part of an object: a renderer, a collider, a view. It lives exactly as long as its object.
///
/// A component that templates name lists its designer fields with ENGINE_FIELDS and has
/// `ENGINE_COMPONENT(Name);` in its .cpp file (ComponentRegistry.h). An exception from a hook is reported and
/// stops nothing else.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet available in the constructor: set-up belongs in Awake.
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return _gameObject->transform(); }
    RectTransform& rectTransform() const { return _gameObject->rectTransform(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    template <class T>
    T* GetComponent() const {
        return _gameObject->GetComponent<T>();
    }

    ENGINE_FIELDS(_enabled)

protected:
    /// Once, when the object first is active, inside the call that made it so. All components that wake
    /// together do so before any of them is enabled, parents first, and their designer fields are set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first update.
    virtual void Start() {}
    /// Also runs before OnDestroy.
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed, if the component ever woke.
    virtual void OnDestroy() {}

    // These reach components that are active and enabled.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The size or the pivot of the object's RectTransform changed.
    virtual void OnRectChanged() {}

private:
    friend class GameObject;
    friend class RectTransform;
    friend class Scene;
    friend class Transform;

    enum Tick : std::uint8_t { FixedTick = 1, UpdateTick = 2, LateTick = 4 };

    // Override these, but do not call them: the defaults take the component off the list for that tick, so
    // that a frame visits only those that have something to do.
    virtual void FixedUpdate() { _wantedTicks &= ~FixedTick; }
    virtual void Update() { _wantedTicks &= ~UpdateTick; }
    virtual void LateUpdate() { _wantedTicks &= ~LateTick; }

    void WakeIfDue();
    void EnableOrDisableIfDue();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    std::uint8_t _wantedTicks = FixedTick | UpdateTick | LateTick;
    std::uint8_t _listedTicks = 0;
};

} // namespace engine
