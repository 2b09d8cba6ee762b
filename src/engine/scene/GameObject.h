// An object of the scene: a name, a place in the tree, and components.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// The scene owns every object. A pointer or reference is good until the end of the frame; keep a Ref
/// beyond that.
class GameObject final : public Tracked {
public:
    /// An empty, active object on its parent's layer. Most objects come from a Template instead.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// The same with a RectTransform, for a canvas.
    static GameObject& CreateRect(std::string name, Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _isBeingDestroyed; }
    /// Whether it is going now, alone or below an object that goes: its hooks run for the last time.
    bool IsGoing() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined with slashes.
    std::string Path() const;
    /// The loaded scene that the object's top object belongs to; see LoadedScenes.
    int SceneId() const;

    /// From 0 to 31. Cameras and physics select objects by a mask of layers.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _isActiveSelf; }
    bool ActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the wake, enable and disable hooks below this object before it returns.
    void SetActive(bool isActive);

    Transform& transform() const { return *_transform; }
    /// Throws if the object has a plain Transform.
    RectTransform& rectTransform() const;

    /// The nearest object below this one that fits a path of names, which may skip levels: "Card/Title".
    /// With `accept`, the nearest that it accepts.
    GameObject* Find(std::string_view path, const std::function<bool(GameObject&)>& accept = {}) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* const match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// As GetComponent, but a missing one throws.
    template <class T>
    T& RequireComponent() const {
        T* const component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(typeid(T));
        }
        return *component;
    }

    /// Searches this object, then those above it.
    template <class T>
    T* GetComponentInParent() const {
        T* const own = GetComponent<T>();
        const Transform* const parent = _transform->Parent();
        return own || !parent ? own : parent->gameObject().template GetComponentInParent<T>();
    }

    /// Searches this object, then those below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* const match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class RectTransform;
    friend class Scene;
    friend class Template;
    friend class Transform;

    /// Makes an inactive object.
    GameObject(std::string name, bool isRect, Transform* parent);

    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)()) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string _name;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _sceneIndex = 0;
    /// Only a top object's counts: the rest belong to the scene of theirs.
    int _sceneId = 0;
    int _layer = 0;
    bool _isActiveSelf = false;
    bool _isActiveInHierarchy = false;
    bool _isBeingDestroyed = false;
    /// Its last hooks are running, and nothing can switch it on again.
    bool _isDying = false;
};

/// The nearest of `objects`, and of all below them, that fits a path; see GameObject::Find.
GameObject* FindAmong(const std::vector<Transform*>& objects, std::string_view path,
                      const std::function<bool(GameObject&)>& accept = {});

} // namespace engine
