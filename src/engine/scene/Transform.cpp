/*
 * Keeps the tree of transforms and a world matrix for each, worked out only when asked for. A
 * change of local values marks this transform and all below it stale, and LocalToWorld rebuilds
 * from the topmost stale one down. Setters of world values convert through the parent and then go
 * through the local setters. SetParent tells components of the move only once the lists and the
 * pose are final.
 */
#include "engine/scene/Transform.h"

#include "engine/core/EraseFirst.h"
#include "engine/core/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

/// Divides part by part, taking `fallback` where the divisor is 0.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return;
    }
    // IsChildOf is also true for the transform itself. A loop in the tree would make every walk up
    // to the top endless.
    if (parent && parent->IsChildOf(*this)) {
        throw Error("'{}' cannot be put below itself", _gameObject.Path());
    }
    // Read before Detach, since all three are worked out through the former parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    const Transform* const formerParent = _parent;
    if (!parent) {
        // An object taken to the top stays in the scene that it was in.
        _gameObject._sceneId = _gameObject.SceneId();
    }

    Detach();
    Attach(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 below a parent of scale 4 becomes 0.5. Where the parent's scale is 0
        // no local value can restore it, so the old local one stays.
        SetLocalScale(parent ? Divide(scale, parent->LossyScale(), _scale) : scale);
    }

    _gameObject.RefreshActivity();
    NotifyReparented();
    NotifyParent();
    if (formerParent) {
        formerParent->_gameObject.Notify(&Component::OnChildrenChanged);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts in the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    // The clamp also turns the full size that SetAsLastSibling passes into the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyParent();
}

void Transform::SetLocalRotation(Quat rotation) {
    // The value is stored either way, but an equal one leaves the matrix and the version alone.
    if (std::exchange(_rotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Invalidate();
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only if the quaternion has length 1.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (_isStale) {
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0),
                         Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1));
        // Asking the parent first refreshes it too, so a transform that is up to date never lies
        // below a stale one. Invalidate relies on this to stop early.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _isStale = false;
        ++_version;
    }
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes the local steps in reverse: position, rotation, then scale. At the top, with position
    // 1 and scale 2 on an axis and no rotation, world 5 becomes 2.
    return Divide(glm::conjugate(_rotation) * (inParent - _position), _scale, Vec3(0));
}

void Transform::MoveTo(Vec3 localPosition) {
    if (std::exchange(_position, localPosition) != localPosition) {
        Invalidate();
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

void Transform::Attach(Transform* parent) {
    // Set before Siblings is called, which picks the list by _parent; Detach clears it afterwards
    // for the same reason.
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();
    FitToParent();
}

void Transform::Detach() {
    EraseFirst(Siblings(), this);
    _parent = nullptr;
}

void Transform::Invalidate() {
    // Below a stale transform all are stale already.
    if (!std::exchange(_isStale, true)) {
        for (Transform* child : _children) {
            child->Invalidate();
        }
    }
}

void Transform::NotifyParent() const {
    if (_parent) {
        _parent->_gameObject.Notify(&Component::OnChildrenChanged);
    }
}

void Transform::NotifyReparented() const {
    _gameObject.Notify(&Component::OnParentChanged);
    // Walks a copy, as a component told of the move may change the list of children.
    for (const Transform* child : std::vector(_children)) {
        child->NotifyReparented();
    }
}

} // namespace engine
