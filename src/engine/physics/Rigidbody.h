// Objects that the physics moves.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

/// What a body may not do. In the Plane it moves along x and y and turns about z; hinged on an Axle it only
/// turns, and meets other bodies but no scenery.
ENGINE_ENUM(Constraints, None, Plane, Axle);

/// Moves its object, with the solid colliders on and below it as its shape and its origin as the centre of
/// mass. Setting the transform puts the body there. A kinematic body stands still and its colliders are
/// scenery. Switched off, it stops: switched on again, it starts from rest.
class Body : public Component {
public:
    ~Body() override;

    Space InSpace() const { return _space; }

    /// The pose after the last step. The transform trails it by up to a step, so that it moves smoothly at
    /// any frame rate; rules should read this one.
    Vec3 Position() const;
    Quat Rotation() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Acts for the length of one fixed step.
    void AddTorque(Vec3 torque);
    /// Speeds it up for the length of one fixed step, whatever its mass.
    void AddAcceleration(Vec3 acceleration);
    /// Changes its momentum at once.
    void AddImpulse(Vec3 impulse);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    Constraints GetConstraints() const { return _constraints; }
    void SetConstraints(Constraints constraints);

    bool IsSleeping() const;
    /// Until something wakes it, which a moving neighbour does.
    void Sleep();
    void WakeUp();

    ENGINE_FIELDS_AFTER(Component, _mass, _drag, _angularDrag, _isKinematic, _useGravity, _constraints)

protected:
    Body(Space space, Constraints constraints);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class Physics;

    struct Pose {
        Vec3 Position{0};
        Quat Rotation = NoRotation;

        bool operator==(const Pose&) const = default;
    };

    bool IsMoving() const { return IsActiveAndEnabled() && !_isKinematic; }
    Pose LocalPose() const { return {transform().LocalPosition(), transform().LocalRotation()}; }
    /// Whether the transform is where the body last put it.
    bool LeadsTransform() const { return _isPlaced && LocalPose() == _shown; }

    void Rejoin();
    void ApplyConstraints();
    void Shape();
    void CatchUp(Simulation& simulation);
    void TakeStepResult();
    void Show(float fraction);

    const Space _space;
    float _mass = 1;
    /// The parts of its speed and its spin that it loses in a second.
    float _drag = 0;
    float _angularDrag = 0.05F;
    bool _isKinematic = false;
    bool _useGravity = true;
    Constraints _constraints;

    std::unique_ptr<Solid> _solid;
    Ref<PhysicsWorld> _world;
    bool _isShaped = false;
    bool _isPlaced = false;
    bool _isShownAtRest = true;
    Vec3 _shapedScale{1};
    /// In the world, before and after the last step.
    Pose _before;
    Pose _after;
    /// The local pose that the transform was last given.
    Pose _shown;
};

class Rigidbody final : public Body {
public:
    Rigidbody() : Body(Space::ThreeD, Constraints::None) {}
};

class Rigidbody2D final : public Body {
public:
    Rigidbody2D() : Body(Space::TwoD, Constraints::Plane) {}
};

} // namespace engine
