// Stepping, the broad phase and waking.
#include "engine/physics/bullet/Simulation.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/SpeculativeContact.h"

namespace engine {
namespace {

// Balls that fell out of a level would gain speed for ever, and with it reach, until each had a contact with
// every other. So speed has a limit, and far below any level bodies stop.
constexpr float MaxSpeed = 100;
constexpr float Abyss = -1000;

constexpr float SecondsUntilSleep = 1;

enum CollisionGroup { Scenery = 1, Free = 2, Anchored = 4 };

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

} // namespace

Simulation::Simulation(Vec3 gravity)
    : btDiscreteDynamicsWorld(&Dispatcher, &Broadphase, &Solver, &Configuration) {
    UseSpeculativeContacts(Dispatcher);
    gDeactivationTime = SecondsUntilSleep;
    setGravity(ToBullet(gravity));
}

Simulation::~Simulation() {
    // The pairs go first, each in a moment from the end of their list: a solid that left with them still
    // there would look through all of them, which for a whole level's solids costs the square of their
    // number.
    btOverlappingPairCache& pairs = *Broadphase.getOverlappingPairCache();
    while (pairs.getNumOverlappingPairs() > 0) {
        const btBroadphasePair& last = pairs.getOverlappingPairArray()[pairs.getNumOverlappingPairs() - 1];
        pairs.removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &Dispatcher);
    }
    while (getNumCollisionObjects() > 0) {
        Remove(*static_cast<Solid*>(m_collisionObjects[getNumCollisionObjects() - 1]));
    }
}

void Simulation::SetGravity(Vec3 gravity) {
    // Bullet hands a new gravity only to the bodies that are awake.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        m_nonStaticRigidBodies[i]->activate();
    }
    setGravity(ToBullet(gravity));
}

void Simulation::Add(Solid& solid) {
    // A body that only turns, like a spinner on its axle, would jam against any wall it reached into.
    if (solid.isStaticObject()) {
        addRigidBody(&solid, Scenery, Free);
    } else if (solid.getLinearFactor().isZero())
        addRigidBody(&solid, Anchored, Free);
    else {
        addRigidBody(&solid, Free, Scenery | Free | Anchored);
    }
    solid._home = this;
}

void Simulation::Remove(Solid& solid) {
    WakeAround(solid);
    removeRigidBody(&solid);
    solid._home = nullptr;
}

void Simulation::Place(Solid& solid, const btTransform& pose) {
    solid.setCenterOfMassTransform(pose);
    if (solid._home) {
        WakeAround(solid);
    } else {
        Add(solid);
    }
    UpdateBounds(solid, 0);
    WakeAround(solid);
}

bool Simulation::IsAwake() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (m_nonStaticRigidBodies[i]->isActive()) {
            return true;
        }
    }
    return false;
}

void Simulation::Advance(float seconds) {
    stepSimulation(seconds, 0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        auto& body = *static_cast<Solid*>(m_nonStaticRigidBodies[i]);
        if (body.getWorldTransform().getOrigin().y() < Abyss) {
            body.Sleep();
        } else if (body.getLinearVelocity().length2() > MaxSpeed * MaxSpeed) {
            body.setLinearVelocity(body.getLinearVelocity().normalized() * MaxSpeed);
        }
    }
}

void Simulation::updateAabbs() {
    // In every direction, since a collision within the step may turn the body around.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        auto& body = *static_cast<Solid*>(m_nonStaticRigidBodies[i]);
        if (body.isActive()) {
            UpdateBounds(body, body.getLinearVelocity().length() * getDispatchInfo().m_timeStep);
        }
    }
}

void Simulation::UpdateBounds(Solid& solid, float travel) {
    btVector3 min;
    btVector3 max;
    solid.getAabb(min, max);
    const btVector3 reach = ToBullet(Vec3(ContactMargin / 2 + travel));
    Broadphase.setAabb(solid.getBroadphaseHandle(), min - reach, max + reach, &Dispatcher);
}

void Simulation::WakeAround(const Solid& solid) {
    // Or the balls that lay on it would hang in the air.
    Waker waker;
    const btBroadphaseProxy& proxy = *solid.getBroadphaseHandle();
    Broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

} // namespace engine
