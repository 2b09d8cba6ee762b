/*
 * Turns a collider's shape into what the physics needs: pieces for queries, pieces relative to a
 * body, or solids of its own as scenery. Reshape only discards and marks; the rebuilding waits
 * until Physics calls CatchUp before a step, which builds if needed and then places the solids.
 */
#include "engine/physics/Collider.h"

#include "engine/core/EraseFirst.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {

std::vector<Piece> Placed(std::vector<Piece> pieces, Vec3 position, Quat rotation) {
    for (Piece& piece : pieces) {
        piece = piece.Placed(position, rotation);
    }
    return pieces;
}

} // namespace

Collider::Collider(Space space) : _space(space) {}

Collider::~Collider() = default;

// Worked out afresh from the shape, not from the built solids, so that queries also find a Target,
// which has none.
std::vector<Piece> Collider::WorldPieces() const {
    if (IsPartOfBody()) {
        return Placed(BodyPieces(), _body->Position(), _body->Rotation());
    }
    return Placed(Pieces(transform().LossyScale()), transform().Position(), transform().Rotation());
}

void Collider::Reshape() {
    _scenery.clear();
    _isBuilt = false;
    if (_body && Role == ColliderRole::Solid) {
        _body->_isShaped = false;
    }
    Engine::Get<Physics>()._hasChanged = true;
}

void Collider::OnEnable() {
    Physics& physics = Engine::Get<Physics>();
    physics._colliders.push_back(this);
    _id = ++physics._lastColliderId;
    _body = gameObject().GetComponentInParent<Body>();
    _world = gameObject().GetComponentInParent<PhysicsWorld>();
    // Comes last because it has to tell the body that was just looked up.
    Reshape();
}

void Collider::OnDisable() {
    EraseFirst(Engine::Get<Physics>()._colliders, this);
    Reshape();
}

bool Collider::IsPartOfBody() const {
    return Role == ColliderRole::Solid && _body && _body->IsMoving() && _body->InSpace() == _space;
}

std::vector<Piece> Collider::BodyPieces() const {
    const Transform& own = transform();
    const Transform& body = _body->transform();
    if (&own == &body) {
        return Pieces(own.LossyScale());
    }
    // The conjugate undoes the body's turn. With the body at (2, 0, 0), turned 90 degrees about z,
    // a collider at (2, 3, 0) lies at (3, 0, 0) in the body.
    const Quat intoBody = glm::conjugate(body.Rotation());
    return Placed(Pieces(own.LossyScale()), intoBody * (own.Position() - body.Position()),
                  intoBody * own.Rotation());
}

void Collider::CatchUp(Simulation& simulation) {
    // Without scenery there is nothing to place. Otherwise the solids are placed again if the
    // transform changed or the first one has no Home, even when the collider stood still.
    if (_isBuilt &&
        (_scenery.empty() || (_scenery.front()->Home() && _placedVersion == transform().Version()))) {
        return;
    }
    if (!_isBuilt || _builtScale != transform().LossyScale()) {
        Build();
    }
    _placedVersion = transform().Version();
    for (std::size_t i = 0; i < _scenery.size(); ++i) {
        const Piece piece = _builtPieces[i].Placed(transform().Position(), transform().Rotation());
        simulation.Place(*_scenery[i], ToBullet(Flatten(piece.Center, _space), piece.Rotation));
    }
}

void Collider::Build() {
    // Set even when no solids follow, so that CatchUp can return early for targets and parts of
    // bodies.
    _isBuilt = true;
    _scenery.clear();
    if (Role == ColliderRole::Target || IsPartOfBody()) {
        return;
    }
    _builtScale = transform().LossyScale();
    _builtPieces = Pieces(_builtScale);
    for (const Piece& piece : _builtPieces) {
        Solid& solid = *_scenery.emplace_back(std::make_unique<Solid>());
        solid.SetShape({{.HalfExtents = piece.HalfExtents, .Radius = piece.Radius}}, this);
        // Bullet still detects contacts with such a solid but lets them push nothing.
        if (Role == ColliderRole::Trigger) {
            solid.setCollisionFlags(solid.getCollisionFlags() | Solid::CF_NO_CONTACT_RESPONSE);
        }
    }
}

} // namespace engine
