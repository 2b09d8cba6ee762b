// The collision algorithm for a sphere against a sphere, a capsule or a box.
#include "engine/physics/bullet/SpeculativeContact.h"

#include "engine/physics/Piece.h"
#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Bullet's shapes carry the piece they were made from.
const Piece& PieceOf(const btCollisionObjectWrapper& side) {
    // Holds for shapes from Solid::AddShape, which sets the pointer. A compound carries none, but
    // its children do, and Bullet hands those over one by one.
    return *static_cast<const Piece*>(side.getCollisionShape()->getUserPointer());
}

float SpeedOf(const btCollisionObjectWrapper& side) {
    const btRigidBody* body = btRigidBody::upcast(side.getCollisionObject());
    return body ? body->getLinearVelocity().length() : 0;
}

Separation SeparationOf(const btVector3& point, const btCollisionObjectWrapper& side) {
    const Piece& piece = PieceOf(side);
    const btTransform& pose = side.getWorldTransform();
    const btVector3 offset = point - pose.getOrigin();
    if (piece.IsSphere()) {
        return SeparationFromCore(FromBullet(offset), Vec3(0), piece.Radius);
    }
    // A vector times a matrix uses the transpose, which for a rotation is the inverse: the offset
    // goes into the piece's own space, and the normal comes back out below. A sphere looks the
    // same from all sides and skips this.
    const Separation local =
        SeparationFromCore(FromBullet(offset * pose.getBasis()), piece.HalfExtents, piece.Radius);
    return {local.Distance, FromBullet(pose.getBasis() * ToBullet(local.Normal))};
}

/// Keeps the single contact point of one pair, and with it the impulse that the solver starts from.
class SphereContact final : public btCollisionAlgorithm {
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;

    // The manifold belongs to the dispatcher and would stay in its list after the pair has parted.
    ~SphereContact() override { Release(); }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult*) override {
        // Of two spheres the first is taken as the sphere and the second as the other, so body A
        // of the manifold is a sphere in either case.
        const bool firstIsSphere = first->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper& sphere = firstIsSphere ? *first : *second;
        const btCollisionObjectWrapper& other = firstIsSphere ? *second : *first;

        const btVector3& center = sphere.getWorldTransform().getOrigin();
        const Separation separation = SeparationOf(center, other);
        const float gap = separation.Distance - PieceOf(sphere).Radius;
        const bool isSolid = other.getCollisionObject()->hasContactResponse() &&
                             sphere.getCollisionObject()->hasContactResponse();
        // With speeds 6 and 0 and a step of 1/60, the limit is 0.05 + 0.1 = 0.15: a gap of 0.12
        // gets a point, one of 0.2 does not. Without contact response nothing is pushed, so only a
        // real touch counts and the limit is 0.
        if (gap > (isSolid ? ContactMargin + (SpeedOf(sphere) + SpeedOf(other)) * info.m_timeStep : 0)) {
            Release();
            return;
        }

        if (!_manifold) {
            Acquire(*sphere.getCollisionObject(), *other.getCollisionObject());
        }
        // Only the geometry is rewritten. The impulse of the last step stays in the point, as do
        // the friction and bounciness read in Acquire.
        btManifoldPoint& point = _manifold->getContactPoint(0);
        point.m_normalWorldOnB = ToBullet(separation.Normal);
        // Positive while apart. The solver then allows an approach of gap over step: 0.1 at 60
        // steps a second lets the ball close in at 6 and no faster.
        point.m_distance1 = gap;
        // For a ball of radius 0.5 whose centre is 0.6 above a floor, B lies on the floor and A
        // 0.1 higher, at the ball's lowest point.
        point.m_positionWorldOnB = center - point.m_normalWorldOnB * separation.Distance;
        point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * gap;
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // 1 means the whole step is free of impact, so this algorithm never shortens a motion.
        return 1;
    }

    // Bullet asks in order to refresh the points from their local positions. Ours is always made afresh.
    void getAllContactManifolds(btManifoldArray&) override {}

private:
    // Surfaces are averaged, where Bullet by default multiplies: 0.4 against 0 gives 0.2 and not
    // 0. The order of the bodies must match the normal, which points from the other to the sphere.
    void Acquire(const btCollisionObject& sphere, const btCollisionObject& other) {
        btManifoldPoint point;
        point.m_combinedFriction = (sphere.getFriction() + other.getFriction()) / 2;
        point.m_combinedRestitution = (sphere.getRestitution() + other.getRestitution()) / 2;
        point.m_combinedRollingFriction = 0;
        point.m_combinedSpinningFriction = 0;
        _manifold = m_dispatcher->getNewManifold(&sphere, &other);
        _manifold->addManifoldPoint(point);
    }

    void Release() {
        if (_manifold) {
            m_dispatcher->releaseManifold(_manifold);
        }
        // Release runs on each step that finds the pair apart, and again on destruction; the null
        // makes repeats harmless.
        _manifold = nullptr;
    }

    btPersistentManifold* _manifold = nullptr;
};

struct SphereContactFactory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereContact)))
            SphereContact(info);
    }
};

} // namespace

void UseSpeculativeContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the factory has to outlive it. It has no state and
    // can serve several dispatchers.
    static SphereContactFactory factory;
    for (const int shape : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
        // Bullet looks up the ordered pair of types, so both orders are needed.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, shape, &factory);
        dispatcher.registerCollisionCreateFunc(shape, SPHERE_SHAPE_PROXYTYPE, &factory);
    }
}

} // namespace engine
