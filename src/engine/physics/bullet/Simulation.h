// One Bullet world, set up for piles of balls among thin walls.
#pragma once

#include "engine/physics/bullet/Solid.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

/// What the world is built on; a base class, because it has to exist first and go last.
struct SimulationParts {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
};

/// Moves the solids that were added to it. It does not own them.
class Simulation final : SimulationParts, btDiscreteDynamicsWorld {
public:
    explicit Simulation(Vec3 gravity);
    ~Simulation() override;

    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    void SetGravity(Vec3 gravity);

    /// Adds a solid, or puts it elsewhere without giving it a speed, so that it flings nothing.
    void Place(Solid& solid, const btTransform& pose);
    void Remove(Solid& solid);

    bool HasBodies() const { return m_nonStaticRigidBodies.size() > 0; }
    bool IsAwake() const;

    void Advance(float seconds);

    /// Calls `visit(Solid&, Solid&)` for the pairs whose gap has really closed, sleeping ones included.
    template <class Visit>
    void ForEachTouch(Visit visit) {
        for (int i = 0; i < Dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *Dispatcher.getManifoldByIndexInternal(i);
            if (IsClosed(manifold)) {
                visit(*static_cast<const Solid*>(manifold.getBody0()),
                      *static_cast<const Solid*>(manifold.getBody1()));
            }
        }
    }

private:
    /// Less than a pixel: balls that are seen to touch must count as touching.
    static constexpr float TouchingGap = 0.05F;

    static bool IsClosed(const btPersistentManifold& manifold) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            // The gap was measured before the step; an impulse means that the step closed it.
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (point.getDistance() < TouchingGap || point.getAppliedImpulse() > 0) {
                return true;
            }
        }
        return false;
    }

    void Add(Solid& solid);
    void updateAabbs() override;
    void UpdateBounds(Solid& solid, float travel);
    void WakeAround(const Solid& solid);
};

} // namespace engine
