// The physics of a run: bodies fall and collide, and the game hears of it after each step.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Body;
class PhysicsWorld;
class Simulation;
class Touches;

struct RaycastHit {
    Collider* Target;
    Vec3 Point;
    float Distance;
};

/// An engine module: `Engine::Get<Physics>()`. It steps by itself, at Time::FixedDeltaTime.
///
/// The same objects, enabled in the same order, always move in exactly the same way, provided that no body
/// is left from before: when the last body goes, so does all that the simulation remembered.
class Physics final : public Tracked {
public:
    Physics();
    ~Physics() override;

    Vec3 Gravity() const { return WorldOf(Space::ThreeD).Gravity; }
    Vec2 Gravity2D() const { return WorldOf(Space::TwoD).Gravity; }
    void SetGravity(Vec3 gravity) { SetGravity(Space::ThreeD, gravity); }
    void SetGravity2D(Vec2 gravity) { SetGravity(Space::TwoD, Vec3(gravity, 0)); }

    /// The 3D colliders of any role that reach into a sphere, in the order in which they were enabled.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                         LayerMask layers = LayerMask::Everything()) const;
    /// The first 3D collider of any role that a ray enters.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::Everything()) const;

    /// Lets the engine's own worlds go at once, as when a level goes as a whole: its solids leaving one by
    /// one would cost the square of their number. What stays switched on joins a new world at the next step,
    /// where it stands, and has forgotten its contacts.
    void Restart();
    /// Leaves out the steps until the components' next Update or a restart, for worlds that are about to be
    /// replaced: what those steps did would never be seen. The steps are still counted, so the ones that
    /// follow keep their rhythm. While a world of its own runs, nothing is left out.
    void HoldUntilUpdate() { _isHeld = true; }

    /// Whether every body of the engine's own worlds slept through the last step.
    bool IsAtRest() const { return _isAtRest; }
    /// All the time spent inside Bullet so far, to tell the cost of the simulation from the game's own.
    std::chrono::nanoseconds SimulationTime() const { return _simulationTime; }

private:
    friend class Body;
    friend class Collider;
    friend class PhysicsWorld;

    struct World {
        Vec3 Gravity{0, -9.81F, 0};
        /// Exists while the space has a moving body.
        std::unique_ptr<Simulation> Running;
    };

    World& WorldOf(Space space) { return _worlds[static_cast<std::size_t>(space)]; }
    const World& WorldOf(Space space) const { return _worlds[static_cast<std::size_t>(space)]; }
    void SetGravity(Space space, Vec3 gravity);

    /// Where an object of the space is simulated, below a world of its own or not; null while its own world
    /// is switched off.
    World* WorldFor(Space space, const Ref<PhysicsWorld>& own);
    /// The engine's worlds and then the others, in the order in which they were switched on.
    template <class Visit>
    void ForEachWorld(Visit visit);
    static bool IsQueried(const Collider& collider, LayerMask layers);

    void Step();
    void CatchUpWithScene();
    void Simulate(Simulation& simulation);
    void ShowBodies();

    std::array<World, 2> _worlds;
    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<PhysicsWorld*> _ownWorlds;
    std::unique_ptr<Touches> _touches;
    std::uint32_t _lastColliderId = 0;
    bool _isAtRest = true;
    bool _isHeld = false;
    /// A collider or a body came, went or changed since the last step.
    bool _hasChanged = false;
    std::chrono::nanoseconds _simulationTime{0};
};

} // namespace engine
