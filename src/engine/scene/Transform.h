// An object's place in the tree and in space.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;

class Transform : public Tracked {
public:
    explicit Transform(GameObject& gameObject) : _gameObject(gameObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _gameObject; }
    virtual RectTransform* AsRect() { return nullptr; }

    /// Null at the top of the scene.
    Transform* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, keeping either its pose in the world or its local values.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// In drawing order. Copy the list before a loop that may change it.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Whether this is `ancestor` or lies below it.
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// An index outside the list means its nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    virtual void SetLocalPosition(Vec3 position) { MoveTo(position); }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The same in the world.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    /// Exact unless a parent is both turned against this object and unevenly scaled.
    Vec3 LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// A number that changes whenever the pose in the world may have, for those who keep a copy of it.
    std::uint32_t Version() const {
        LocalToWorld();
        return _version;
    }

protected:
    void MoveTo(Vec3 localPosition);
    virtual void FitToParent() {}

private:
    friend class GameObject;
    friend class Scene;

    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* parent);
    void Detach();
    void Invalidate();
    void NotifyParent() const;
    void NotifyReparented() const;

    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
};

} // namespace engine
