// Owns the objects of a run and calls their components' hooks.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Scene {
public:
    static Scene& Current();

    /// The objects that have no parent.
    const std::vector<Transform*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// The loaded scene that new top objects join; see LoadedScenes.
    int ActiveSceneId() const { return _activeSceneId; }

    /// Searches the whole scene; see GameObject::Find.
    GameObject* Find(std::string_view path, const std::function<bool(GameObject&)>& accept = {}) const {
        return FindAmong(_roots, path, accept);
    }

    /// Every T on an active object. It walks the whole scene, so it is not for every frame.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> all;
        for (const Transform* root : _roots) {
            if (root->gameObject().ActiveSelf()) {
                const std::vector<T*> below = root->gameObject().template GetComponentsInChildren<T>();
                all.insert(all.end(), below.begin(), below.end());
            }
        }
        return all;
    }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;
    friend class LoadedScenes;
    friend class Template;
    friend class Transform;

    struct TickList {
        Component::Tick Tick;
        void (Component::*Hook)();
        std::vector<Ref<Component>> Components;
    };

    GameObject& CreateInactive(std::string name, bool isRect, Transform* parent);
    /// Gives a top object to a loaded scene, and with it everything below it.
    static void MoveToScene(GameObject& top, int sceneId);
    void DestroyAtEndOfFrame(GameObject& object) { _doomed.emplace_back(object); }
    /// Puts a component that was just enabled on the lists.
    void Schedule(Component& component);

    void FixedUpdate() { Run(_fixedUpdates); }
    void Update() { Run(_updates); }
    void LateUpdate() { Run(_lateUpdates); }
    void SendPause(bool isPaused) const;
    void SendQuit() const;
    void DestroyDoomed();
    void DestroyAll();

    void StartNewcomers();
    void Run(TickList& list);
    void DestroyNow(GameObject& object);
    void Delete(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Ref<GameObject>> _doomed;
    std::vector<Ref<Component>> _newcomers;
    TickList _fixedUpdates{Component::FixedTick, &Component::FixedUpdate};
    TickList _updates{Component::UpdateTick, &Component::Update};
    TickList _lateUpdates{Component::LateTick, &Component::LateUpdate};
    int _activeSceneId = 0;
};

} // namespace engine
