/*
 * Keeps a tree of named objects, with their components and their active state, and searches it by
 * path. An object is active in the hierarchy when its own switch is on, it is not dying and its
 * parent is active. SetActive changes the switch, then RefreshActivity marks the tree below and
 * runs the hooks of the components whose objects changed. AddComponent runs the same two hook
 * steps for a single newcomer.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr int LayerCount = 32;

} // namespace

GameObject::GameObject(std::string name, bool isRect, Transform* parent)
    : _name(std::move(name)),
      _transform(isRect ? std::make_unique<RectTransform>(*this) : std::make_unique<Transform>(*this)),
      _layer(parent ? parent->gameObject().Layer() : 0) {
    _transform->Attach(parent);
}

GameObject::~GameObject() {
    // A later component may depend on an earlier one.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = Scene::Current().CreateInactive(std::move(name), false, parent);
    object.SetActive(true);
    return object;
}

GameObject& GameObject::CreateRect(std::string name, Transform* parent) {
    GameObject& object = Scene::Current().CreateInactive(std::move(name), true, parent);
    object.SetActive(true);
    return object;
}

void GameObject::Destroy() {
    // Only the first call queues the object, so destroying it twice in a frame is harmless.
    if (!std::exchange(_isBeingDestroyed, true)) {
        Scene::Current().DestroyAtEndOfFrame(*this);
    }
}

std::string GameObject::Path() const {
    const Transform* const parent = _transform->Parent();
    return parent ? parent->gameObject().Path() + "/" + _name : _name;
}

int GameObject::SceneId() const {
    const Transform* top = _transform.get();
    while (top->Parent()) {
        top = top->Parent();
    }
    return top->gameObject()._sceneId;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw Error("'{}' cannot be on layer {}", Path(), layer);
    }
    _layer = layer;
}

void GameObject::SetActive(bool isActive) {
    if (isActive == _isActiveSelf) {
        return;
    }
    _isActiveSelf = isActive;
    // Under an inactive parent this changes nothing and runs no hooks, yet the parent still hears
    // of the switch below.
    RefreshActivity();
    _transform->NotifyParent();
}

RectTransform& GameObject::rectTransform() const {
    RectTransform* const rect = _transform->AsRect();
    if (!rect) {
        throw Error("'{}' has no RectTransform", Path());
    }
    return *rect;
}

GameObject* GameObject::Find(std::string_view path, const std::function<bool(GameObject&)>& accept) const {
    return FindAmong(_transform->Children(), path, accept);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._gameObject = this;
    // Waking comes first because enabling needs an awake component. On an inactive object both
    // calls do nothing, and the component waits until RefreshActivity reaches it.
    added.WakeIfDue();
    added.EnableOrDisableIfDue();
    return added;
}

std::vector<Component*> GameObject::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) {
        // Only the children's own switches are tested, not that of the object where the search
        // starts, so an inactive object still yields its own components.
        if (includeInactive || child->gameObject()._isActiveSelf) {
            child->gameObject().CollectComponents(includeInactive, components);
        }
    }
}

void GameObject::RefreshActivity() {
    // The whole tree is marked before any hook runs, so that a hook sees it as it will be.
    std::vector<Component*> affected;
    MarkActivity(affected);
    // Two passes, so that every component here is awake before any OnEnable runs. A component that
    // a hook adds is not in the list; AddComponent has already dealt with it.
    for (Component* component : affected) {
        component->WakeIfDue();
    }
    for (Component* component : affected) {
        component->EnableOrDisableIfDue();
    }
}

bool GameObject::IsGoing() const {
    for (const Transform* above = &transform(); above; above = above->Parent()) {
        if (above->gameObject()._isDying) {
            return true;
        }
    }
    return false;
}

void GameObject::MarkActivity(std::vector<Component*>& affected) {
    const Transform* const parent = _transform->Parent();
    const bool isActive =
        _isActiveSelf && !_isDying && (!parent || parent->gameObject()._isActiveInHierarchy);
    // When this object's state stays the same, so does that of everything below, and the walk
    // stops. If a parent goes on while a child is switched off, the child stays inactive and
    // nothing under it is visited or listed.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    // An object's components are listed before those of its children, which makes parents wake and
    // enable first.
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) {
        child->gameObject().MarkActivity(affected);
    }
}

void GameObject::Notify(void (Component::*hook)()) const {
    // By index, because a hook may add a component.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // The state is read at each turn, so a component that an earlier hook disabled is passed
        // over.
        if (Component& component = *_components[i]; component._isRunning) {
            Guarded([&] { (component.*hook)(); });
        }
    }
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
    throw Error("'{}' has no {}", Path(), TypeName(type));
}

GameObject* FindAmong(const std::vector<Transform*>& objects, std::string_view path,
                      const std::function<bool(GameObject&)>& accept) {
    // The queue gives a search level by level, nearest objects first. It grows during the loop,
    // which is why the loop goes by index.
    std::vector<Transform*> queue = objects;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        GameObject& object = queue[next]->gameObject();
        // A name may itself hold a slash, as that of a template in a folder does.
        const std::string& name = object.Name();
        if (path == name && (!accept || accept(object))) {
            return &object;
        }
        // With the path "Card/Title", an object named "Card" leaves "/Title", so "Title" is sought
        // at any depth below it. An object named "Car" leaves "d/Title" and does not fit. If the
        // search below fails, the loop goes on, as another object may fit the same first name.
        if (path.starts_with(name) && path.substr(name.size()).starts_with('/')) {
            if (GameObject* const found = object.Find(path.substr(name.size() + 1), accept)) {
                return found;
            }
        }
        // Children are queued even when their parent's name does not fit, which is how a path may
        // skip levels.
        queue.insert(queue.end(), object.transform().Children().begin(), object.transform().Children().end());
    }
    return nullptr;
}

} // namespace engine
