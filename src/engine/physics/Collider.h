// The base of all shapes that the physics knows.
#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Piece.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Body;
class PhysicsWorld;
class Simulation;
class Solid;

/// 2D objects live in a world of their own, flattened to z = 0, and never meet 3D ones.
enum class Space { ThreeD, TwoD };

inline Vec3 Flatten(Vec3 point, Space space) {
    return {point.x, point.y, space == Space::TwoD ? 0 : point.z};
}

/// Bodies bounce off a Solid collider and pass through a Trigger. Only queries find a Target.
ENGINE_ENUM(ColliderRole, Solid, Trigger, Target);

/// A solid collider on or below a moving body is part of that body. Every other collider is scenery: it goes
/// wherever its transform is put and wakes the bodies there, but gives them no speed.
/// Designer fields are read when the collider is enabled.
class Collider : public Component {
public:
    ~Collider() override;

    ColliderRole Role = ColliderRole::Solid;
    /// A contact takes the mean of its two sides.
    float Friction = 0.25F;
    float Bounciness = 0.15F;

    // Raised after the step, on both colliders, with the other one. A body that has several colliders takes
    // part under its first.

    /// The first step of a contact.
    Signal<Collider&> CollisionEntered;
    /// Every later step of it, also while both sleep.
    Signal<Collider&> CollisionStayed;
    /// A moving body has entered a trigger.
    Signal<Collider&> TriggerEntered;

    Space InSpace() const { return _space; }
    /// The nearest body on or above this collider, or null.
    Body* AttachedBody() const { return _body.Get(); }

    /// Where the physics has it, which for a moving body is a little ahead of where it is drawn.
    std::vector<Piece> WorldPieces() const;

    ENGINE_FIELDS_AFTER(Component, Role, Friction, Bounciness)

protected:
    explicit Collider(Space space = Space::ThreeD);

    /// The shape around the object's origin, unturned, at the given scale.
    virtual std::vector<Piece> Pieces(Vec3 scale) const = 0;
    /// To be called when Pieces has something else to say.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class Physics;
    friend class Touches;

    bool IsPartOfBody() const;
    /// The pieces relative to the attached body.
    std::vector<Piece> BodyPieces() const;
    void CatchUp(Simulation& simulation);
    void Build();

    const Space _space;
    bool _hearsCollisions = false;
    bool _hearsTriggers = false;
    bool _isBuilt = false;
    std::uint32_t _id = 0;
    std::uint32_t _placedVersion = 0;
    /// One for each piece while the collider is scenery.
    std::vector<std::unique_ptr<Solid>> _scenery;
    std::vector<Piece> _builtPieces;
    Vec3 _builtScale{1};
    Ref<Body> _body;
    Ref<PhysicsWorld> _world;
};

} // namespace engine
