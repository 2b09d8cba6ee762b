/*
 * Steps the simulations and tells the game what touched. Each step first brings bodies and
 * colliders up to date with the scene, then advances the running worlds while gathering touches,
 * lets the bodies take their results and reports last. Queries go past Bullet and test the
 * colliders' own pieces, so they also work where no simulation is running.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Touches.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {

/// With one, tall piles sink into themselves and never come to rest.
constexpr int Substeps = 2;

} // namespace

template <class Visit>
void Physics::ForEachWorld(Visit visit) {
    for (World& world : _worlds) {
        visit(world);
    }
    for (PhysicsWorld* own : _ownWorlds) {
        visit(own->_world);
    }
}

bool Physics::IsQueried(const Collider& collider, LayerMask layers) {
    return collider.InSpace() == Space::ThreeD && !collider._world &&
           layers.Contains(collider.gameObject().Layer());
}

Physics::Physics() : _touches(std::make_unique<Touches>()) {
    Engine::At(Phase::Physics).Add({this, &Physics::Step});
    Engine::At(Phase::AfterPhysics).Add({this, [this] {
                                             // Lifted here and not in Step, so that one hold
                                             // covers all the steps that come before this phase.
                                             _isHeld = false;
                                             ShowBodies();
                                         }});
}

Physics::~Physics() = default;

void Physics::SetGravity(Space space, Vec3 gravity) {
    World& world = WorldOf(space);
    // Kept beside the simulation as well, because a simulation that is created later starts with
    // this value.
    world.Gravity = gravity;
    if (world.Running) {
        world.Running->SetGravity(gravity);
    }
}

void Physics::Restart() {
    for (World& world : _worlds) {
        world.Running.reset();
    }
    _hasChanged = true;
    _isHeld = false;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
    // A piece that is exactly as far away as the radius counts. However many pieces are reached,
    // the collider is listed once.
    const auto isReached = [&](const Piece& piece) { return piece.SeparationOf(center).Distance <= radius; };
    std::vector<Collider*> found;
    for (Collider* collider : _colliders) {
        if (IsQueried(*collider, layers) && std::ranges::any_of(collider->WorldPieces(), isReached)) {
            found.push_back(collider);
        }
    }
    return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask layers) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : _colliders) {
        if (!IsQueried(*collider, layers)) {
            continue;
        }
        for (const Piece& piece : collider->WorldPieces()) {
            const std::optional<float> distance = piece.Raycast(ray);
            // Strictly less, so of two hits at the same distance the collider enabled first is
            // kept.
            if (distance && (!nearest || *distance < nearest->Distance)) {
                nearest = RaycastHit{collider, ray.PointAt(*distance), *distance};
            }
        }
    }
    return nearest;
}

void Physics::Step() {
    // A world of its own, as a screen over the level has, goes on as it is seen to.
    if (_isHeld && _ownWorlds.empty()) {
        return;
    }
    // Has to precede the questions below, since it may start or drop simulations.
    CatchUpWithScene();
    const auto isAwake = [](const World& world) { return world.Running && world.Running->IsAwake(); };
    // Worlds of their own do not count here, though an awake one still causes a simulation below.
    // A world that is not running counts as at rest.
    _isAtRest = std::ranges::none_of(_worlds, isAwake);
    bool isAnyAwake = false;
    ForEachWorld([&](const World& world) { isAnyAwake = isAnyAwake || isAwake(world); });
    // At rest Bullet is left alone, and what touched before touches still.
    if (std::exchange(_hasChanged, false) || isAnyAwake) {
        _touches->BeginStep(_colliders);
        ForEachWorld([this](World& world) {
            if (world.Running) {
                Simulate(*world.Running);
            }
        });
        _touches->EndStep();
    }
    for (Body* body : _bodies) {
        body->TakeStepResult();
    }
    // Handlers run only after every body has taken its result. This is outside the condition
    // because contacts that stay are reported at rest too.
    _touches->Report();
}

// Bodies go first because only they start a simulation; colliders merely join one that runs.
// Scenery alone, or with kinematic bodies, therefore costs no simulation. Dropping those without
// bodies comes before both, so that a body arriving later starts in a fresh one.
void Physics::CatchUpWithScene() {
    ForEachWorld([](World& world) {
        if (world.Running && !world.Running->HasBodies()) {
            world.Running.reset();
        }
    });
    for (Body* body : _bodies) {
        World* const world = body->IsKinematic() ? nullptr : WorldFor(body->InSpace(), body->_world);
        if (!world) {
            continue;
        }
        if (!world->Running) {
            world->Running = std::make_unique<Simulation>(world->Gravity);
        }
        body->CatchUp(*world->Running);
    }
    for (Collider* collider : _colliders) {
        World* const world = WorldFor(collider->InSpace(), collider->_world);
        if (world && world->Running) {
            collider->CatchUp(*world->Running);
        }
    }
}

Physics::World* Physics::WorldFor(Space space, const Ref<PhysicsWorld>& own) {
    // Asks for the identity and not just the Ref: if the world it named is gone, the object is
    // left out instead of dropping into the engine's shared world.
    if (own.Identity().IsSet()) {
        return own && own->IsActiveAndEnabled() ? &own->_world : nullptr;
    }
    return &WorldOf(space);
}

void Physics::Simulate(Simulation& simulation) {
    for (int substep = 0; substep < Substeps; ++substep) {
        const auto start = std::chrono::steady_clock::now();
        // The substeps add up to one fixed step: 0.02 seconds would be two advances of 0.01. Only
        // this call is timed.
        simulation.Advance(Time::FixedDeltaTime() / Substeps);
        _simulationTime += std::chrono::steady_clock::now() - start;
        // Gathered after each substep, so a touch that ends within the step is still heard. A
        // lasting one is added twice.
        simulation.ForEachTouch(
            [this](const Solid& a, const Solid& b) { _touches->Add(*a.Source(), *b.Source()); });
    }
}

void Physics::ShowBodies() {
    const float fraction = Time::FixedStepFraction();
    for (Body* body : _bodies) {
        body->Show(fraction);
    }
}

} // namespace engine
