/*
 * Holds the objects in one vector and calls component hooks from lists of references that yield
 * null once their target has gone. A component that is enabled for the first time goes through
 * Schedule to the newcomers; StartNewcomers marks it as started and schedules it again, this time
 * onto the tick lists it wants. Each Run starts the newcomers, then calls one hook along its list.
 * Objects to be destroyed are queued until DestroyDoomed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"

namespace engine {

Scene& Scene::Current() {
    return *Engine::Current()._scene;
}

GameObject& Scene::CreateInactive(std::string name, bool isRect, Transform* parent) {
    _objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), isRect, parent)));
    // Delete relies on this index to find the object without a search.
    _objects.back()->_sceneIndex = _objects.size() - 1;
    _objects.back()->_sceneId = _activeSceneId;
    return *_objects.back();
}

void Scene::MoveToScene(GameObject& top, int sceneId) {
    top._sceneId = sceneId;
}

void Scene::Schedule(Component& component) {
    if (!component._isStarted) {
        _newcomers.emplace_back(component);
        return;
    }
    for (TickList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        // Wanted and not yet listed: with wanted bits 011 and listed bits 001, only the list for
        // 010 takes it. This keeps a component that is disabled and enabled again from being
        // listed twice.
        if (component._wantedTicks & ~component._listedTicks & list->Tick) {
            component._listedTicks |= list->Tick;
            list->Components.emplace_back(component);
        }
    }
}

void Scene::StartNewcomers() {
    // By index, because starting one may enable more.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* const component = _newcomers[i].Get();
        // The mark is set before Schedule, which would otherwise add it to the newcomers again,
        // and it lets a component listed twice start once. One that is disabled by now is dropped
        // and comes back when it is enabled.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
            Schedule(*component);
            Guarded([component] { component->Start(); });
        }
    }
    _newcomers.clear();
}

void Scene::Run(TickList& list) {
    StartNewcomers();
    // Those enabled during the pass wait for the next one. The list is compacted on the way.
    std::vector<Ref<Component>>& components = list.Components;
    const std::size_t count = components.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* const component = components[i].Get();
        if (!component) {
            continue;
        }
        if (component->_isRunning) {
            Guarded([&] { (component->*list.Hook)(); });
        }
        // Asked again after the hook, which may have disabled the component.
        if (component->_isRunning && (component->_wantedTicks & list.Tick)) {
            components[kept++] = components[i];
        } else {
            // Without clearing the bit, Schedule would take it as still listed and not add it
            // again.
            component->_listedTicks &= ~list.Tick;
        }
    }
    // Only the gap is erased: if 5 were walked and 4 kept, index 4 goes and those added during the
    // pass move down behind the kept ones.
    components.erase(components.begin() + std::ptrdiff_t(kept), components.begin() + std::ptrdiff_t(count));
}

void Scene::SendPause(bool isPaused) const {
    for (Component* component : FindComponents<Component>()) {
        if (component->_isRunning) {
            Guarded([=] { component->OnApplicationPause(isPaused); });
        }
    }
}

void Scene::SendQuit() const {
    for (Component* component : FindComponents<Component>()) {
        if (component->_isRunning) {
            Guarded([=] { component->OnApplicationQuit(); });
        }
    }
}

void Scene::DestroyDoomed() {
    // By index, because a hook may destroy more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // An object below one that was destroyed earlier in the list has gone with it.
        if (GameObject* const object = _doomed[i].Get()) {
            DestroyNow(*object);
        }
    }
    _doomed.clear();
}

void Scene::DestroyAll() {
    // Everything is disabled before anything goes, so that no last hook misses what it relies on.
    for (const Transform* root : std::vector(_roots)) {
        root->gameObject().SetActive(false);
    }
    while (!_roots.empty()) {
        DestroyNow(_roots.back()->gameObject());
    }
}

void Scene::DestroyNow(GameObject& object) {
    object._isDying = true;
    object.RefreshActivity();
    // The OnDestroy hooks run while the whole tree still exists; deleting starts only after the
    // last of them.
    for (Component* component : object.ComponentsInTree(true)) {
        if (component->_isAwake) {
            Guarded([component] { component->OnDestroy(); });
        }
    }

    // Read before Detach, which ends the link to the parent.
    const Transform* const parent = object.transform().Parent();
    object.transform().Detach();
    Delete(object);
    if (parent) {
        parent->gameObject().Notify(&Component::OnChildrenChanged);
    }
}

void Scene::Delete(GameObject& object) {
    // The list is taken out first, so that deleting the children does not disturb the loop.
    for (const Transform* child : std::exchange(object.transform()._children, {})) {
        Delete(child->gameObject());
    }
    // The last object takes the freed place, so with 6 objects, deleting index 2 moves index 5
    // there. The index is read after the children have gone, because deleting them may have moved
    // this object.
    _objects.back()->_sceneIndex = object._sceneIndex;
    std::swap(_objects[object._sceneIndex], _objects.back());
    _objects.pop_back();
}

} // namespace engine
