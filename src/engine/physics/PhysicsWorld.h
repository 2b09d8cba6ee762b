// A physics world beside the engine's, for a small scene of its own.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace engine {

/// The 3D bodies and colliders on and below its object live in a world of their own: they meet nothing
/// outside it, and the engine's queries and `Physics::IsAtRest` leave them out. It steps with the engine's
/// world, in world space. Switched off, it forgets all that it remembered, so that the same objects switched
/// on again move exactly as they did the first time.
///
/// An object joins the world that is above it when it is switched on.
class PhysicsWorld : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    /// Whether every body slept through the last step.
    bool IsAtRest() const;

    ENGINE_FIELDS_AFTER(Component, _gravity)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    Vec3 _gravity{0, -9.81F, 0};
    Physics::World _world;
};

} // namespace engine
