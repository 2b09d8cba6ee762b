// Turns pieces into Bullet's shapes.
#include "engine/physics/bullet/Solid.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine {
namespace {

// Such a piece can serve as the body's shape directly. An offset or turned one needs a compound,
// because a Bullet shape has no pose of its own.
bool IsOneCentredPiece(const std::vector<Piece>& pieces) {
    return pieces.size() == 1 && pieces[0].Center == Vec3(0) && pieces[0].Rotation == NoRotation;
}

bool IsOneBall(const std::vector<Piece>& pieces) {
    return IsOneCentredPiece(pieces) && pieces[0].IsSphere();
}

} // namespace

// The base is built before `_noShape`, so the body gets its empty shape only here. Mass 0 keeps it
// static until SetMass.
Solid::Solid() : btRigidBody(0, nullptr, nullptr) {
    setCollisionShape(&_noShape);
}

Solid::~Solid() {
    Leave();
}

void Solid::SetFeelsGravity(bool feelsGravity) {
    // Bullet's default flag, the gyroscopic force, goes too: it is costly and does nothing to a sphere.
    setFlags(feelsGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // The flag only stops a world from handing out its gravity on joining; what the body already
    // holds would go on pulling.
    if (!feelsGravity) {
        setGravity({0, 0, 0});
    }
}

void Solid::Sleep() {
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
    setActivationState(ISLAND_SLEEPING);
}

void Solid::Leave() {
    if (_home) {
        _home->Remove(*this);
    }
}

void Solid::SetShape(std::vector<Piece> pieces, Collider* collider) {
    _collider = collider;
    if (IsOneBall(_pieces) && IsOneBall(pieces)) {
        // A growing ball is resized in place, which keeps its contacts.
        _pieces[0] = pieces[0];
        static_cast<btSphereShape*>(getCollisionShape())->setUnscaledRadius(pieces[0].Radius);
    } else {
        // The world must let go before the shapes are freed. The solid then stays out until it is
        // placed again.
        Leave();
        _shapes.clear();
        _pieces = std::move(pieces);
        if (_pieces.empty()) {
            setCollisionShape(&_noShape);
        } else {
            setCollisionShape(IsOneCentredPiece(_pieces) ? &AddShape(_pieces[0]) : &AddCompound());
        }
    }
    if (collider) {
        setFriction(collider->Friction);
        setRestitution(collider->Bounciness);
    }
}

// The inertia comes from the present shape, so a later SetShape leaves it stale until this is
// called again. An empty shape cannot compute one: mass 2 then gives (2, 2, 2).
void Solid::SetMass(float mass) {
    btVector3 inertia(mass, mass, mass);
    if (!_pieces.empty()) {
        getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    setMassProps(mass, inertia);
    updateInertiaTensor();
}

btCollisionShape& Solid::AddShape(Piece& piece) {
    if (piece.IsSphere()) {
        _shapes.push_back(std::make_unique<btSphereShape>(piece.Radius));
    } else if (piece.IsBox())
        _shapes.push_back(std::make_unique<btBoxShape>(ToBullet(piece.HalfExtents)));
    else {
        // Bullet's height runs between the centres of the caps: radius 0.2 and half extent 0.5
        // give height 1 and 1.4 overall.
        _shapes.push_back(std::make_unique<btCapsuleShape>(piece.Radius, 2 * piece.HalfExtents.y));
    }
    // Points into `_pieces`, which must not reallocate while the shapes live.
    _shapes.back()->setUserPointer(&piece);
    return *_shapes.back();
}

// A compound does not own its children, so `_shapes` keeps them alive beside it.
btCollisionShape& Solid::AddCompound() {
    auto compound = std::make_unique<btCompoundShape>(false);
    for (Piece& piece : _pieces) {
        compound->addChildShape(ToBullet(piece.Center, piece.Rotation), &AddShape(piece));
    }
    return *_shapes.emplace_back(std::move(compound));
}

} // namespace engine
