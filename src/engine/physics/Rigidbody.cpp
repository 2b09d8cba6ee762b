/*
 * Keeps a solid in the simulation and its object's transform in agreement, whichever of them moved
 * last. Several setters only mark the body or take its solid out of the simulation; before a step,
 * CatchUp rebuilds the shape and places the solid again where that is needed. TakeStepResult then
 * keeps the poses before and after the step, and Show writes a blend of the two to the transform.
 * The pose last written is remembered: while the transform still equals it the physics leads, and
 * any other pose was set from elsewhere and wins.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/EraseFirst.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Rigidbody);
ENGINE_COMPONENT(Rigidbody2D);

namespace {

/// Bullet takes a mass of nothing for scenery.
constexpr float LeastMass = 1e-4F;
/// A pile that stays slower than this falls asleep.
constexpr float RestingSpeed = 0.4F;
constexpr float RestingSpin = 0.8F;
/// A wheel that is slowly tipping a ball off must not fall asleep with it.
constexpr float RestingAxleSpin = 0.05F;

/// Good enough over one step, and much cheaper than following the arc.
Quat Blend(Quat from, Quat to, float fraction) {
    // A quaternion and its negative are the same turn, so the nearer of the two is used; otherwise
    // the blend could go the long way round.
    return glm::normalize(from * (1 - fraction) + (glm::dot(from, to) < 0 ? -to : to) * fraction);
}

} // namespace

Body::Body(Space space, Constraints constraints)
    : _space(space), _constraints(constraints), _solid(std::make_unique<Solid>()) {}

Body::~Body() = default;

// Once the transform has been set from elsewhere, _after is out of date and the transform answers
// instead.
Vec3 Body::Position() const {
    return LeadsTransform() ? _after.Position : transform().Position();
}

Quat Body::Rotation() const {
    return LeadsTransform() ? _after.Rotation : transform().Rotation();
}

Vec3 Body::Velocity() const {
    return FromBullet(_solid->getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    // The factor drops what the constraints forbid: in the Plane (3, 4, 5) becomes (3, 4, 0), and
    // on an Axle nothing is left.
    _solid->setLinearVelocity(ToBullet(velocity) * _solid->getLinearFactor());
    WakeUp();
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(_solid->getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    _solid->setAngularVelocity(ToBullet(velocity) * _solid->getAngularFactor());
    WakeUp();
}

void Body::AddTorque(Vec3 torque) {
    if (IsMoving()) {
        _solid->applyTorqueImpulse(ToBullet(torque * Time::FixedDeltaTime()));
        WakeUp();
    }
}

void Body::AddAcceleration(Vec3 acceleration) {
    if (IsMoving()) {
        SetVelocity(Velocity() + acceleration * Time::FixedDeltaTime());
    }
}

void Body::AddImpulse(Vec3 impulse) {
    if (IsMoving()) {
        // The same floor that Shape applies, so a mass of zero does not divide by zero.
        SetVelocity(Velocity() + impulse / std::max(_mass, LeastMass));
    }
}

void Body::SetMass(float mass) {
    _mass = mass;
    // The solid gets the new mass at the next CatchUp, through Shape, while AddImpulse reckons
    // with it at once.
    _isShaped = false;
}

void Body::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    // It stops where the physics has it, not where it was last drawn.
    Show(1);
    _isKinematic = isKinematic;
    // Has to follow Show: it clears _isPlaced, and without that the body no longer leads its
    // transform and Show would do nothing.
    Rejoin();
}

void Body::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    // Out of the simulation, the solid gets past the early return in CatchUp, which hands it the
    // new setting and puts it back.
    _solid->Leave();
}

void Body::SetConstraints(Constraints constraints) {
    // Simulation::Add picks the collision group by whether the body can move along at all, so only
    // a change to or from Axle needs a new entry.
    if ((_constraints == Constraints::Axle) != (constraints == Constraints::Axle)) {
        _solid->Leave();
    }
    _constraints = constraints;
    ApplyConstraints();
}

bool Body::IsSleeping() const {
    // A moving body whose solid has yet to join the simulation counts as awake.
    return !IsMoving() || (_solid->Home() && !_solid->isActive());
}

void Body::Sleep() {
    _solid->Sleep();
}

void Body::WakeUp() {
    _solid->activate(true);
}

void Body::OnEnable() {
    Engine::Get<Physics>()._bodies.push_back(this);
    _world = gameObject().GetComponentInParent<PhysicsWorld>();
    ApplyConstraints();
    Rejoin();
}

void Body::OnDisable() {
    EraseFirst(Engine::Get<Physics>()._bodies, this);
    _solid->setLinearVelocity(btVector3(0, 0, 0));
    _solid->setAngularVelocity(btVector3(0, 0, 0));
    if (gameObject().IsGoing()) {
        // Its colliders go with it, so there is nothing for them to rejoin.
        _solid->Leave();
        return;
    }
    Rejoin();
}

/// Leaves the simulation; the next step sorts out anew what is body and what is scenery.
void Body::Rejoin() {
    _solid->Leave();
    _isShaped = false;
    _isPlaced = false;
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) {
        collider->_body = collider->gameObject().GetComponentInParent<Body>();
        collider->Reshape();
    }
}

void Body::ApplyConstraints() {
    // A 2D body without constraints is still held to its plane, just as with Plane.
    const bool isFree = _constraints == Constraints::None && _space == Space::ThreeD;
    const Vec3 moves = _constraints == Constraints::Axle ? Vec3(0) : Vec3(1, 1, isFree ? 1 : 0);
    _solid->setLinearFactor(ToBullet(moves));
    _solid->setAngularFactor(ToBullet(isFree ? Vec3(1) : Forward));
    _solid->setSleepingThresholds(RestingSpeed,
                                  _constraints == Constraints::Axle ? RestingAxleSpin : RestingSpin);
    // Sends the present speeds through the new factors, so that no motion survives along an axis
    // that has just been locked. This also wakes the body.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void Body::Shape() {
    std::vector<Piece> pieces;
    Collider* first = nullptr;
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>()) {
        // The search may also find colliders that belong to another body further down; those are
        // left to it.
        if (collider->IsActiveAndEnabled() && collider->AttachedBody() == this && collider->IsPartOfBody()) {
            std::ranges::copy(collider->BodyPieces(), std::back_inserter(pieces));
            first = first ? first : collider;
        }
    }
    _solid->SetShape(std::move(pieces), first);
    _solid->SetMass(std::max(_mass, LeastMass));
    _solid->setDamping(_drag, _angularDrag);
    _shapedScale = transform().LossyScale();
    _isShaped = true;
    WakeUp();
}

void Body::CatchUp(Simulation& simulation) {
    if (!_isShaped || _shapedScale != transform().LossyScale()) {
        Shape();
    }
    if (_solid->Home() && LeadsTransform()) {
        return;
    }
    // Read before _shown is renewed, because from then on the transform counts as led and Position
    // would return the old _after. Both poses are set alike, so that Show does not glide from the
    // old place to the new.
    _before = _after = {Flatten(Position(), _space), Rotation()};
    _shown = LocalPose();
    _isPlaced = true;
    _solid->SetFeelsGravity(_useGravity);
    simulation.Place(*_solid, ToBullet(_after.Position, _after.Rotation));
}

void Body::TakeStepResult() {
    // Done for a sleeping body too: after its first step asleep both poses are equal, so Show
    // writes the final one once and then leaves the transform alone until the body is awake for a
    // step again.
    _before = _after;
    if (_solid->Home() && _solid->isActive()) {
        _after = {FromBullet(_solid->getCenterOfMassPosition()), FromBullet(_solid->getOrientation())};
        _isShownAtRest = false;
    }
}

void Body::Show(float fraction) {
    if (_isShownAtRest || !LeadsTransform()) {
        return;
    }
    transform().SetPosition(Lerp(_before.Position, _after.Position, fraction));
    transform().SetRotation(Blend(_before.Rotation, _after.Rotation, fraction));
    // Read back rather than worked out, since LeadsTransform compares exactly and rounding on the
    // way through a parent would look like a move from elsewhere.
    _shown = LocalPose();
    _isShownAtRest = _before == _after;
}

} // namespace engine
