#include "engine/physics/Physics.h"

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

bool IsQueried(const Collider& collider, LayerMask layers) {
    return collider.InSpace() == Space::ThreeD && layers.Contains(collider.gameObject().Layer());
}

} // namespace

Physics::Physics() : _touches(std::make_unique<Touches>()) {
    Engine::At(Phase::Physics).Add({this, &Physics::Step});
    Engine::At(Phase::AfterPhysics).Add({this, &Physics::ShowBodies});
}

Physics::~Physics() = default;

void Physics::SetGravity(Space space, Vec3 gravity) {
    World& world = WorldOf(space);
    world.Gravity = gravity;
    if (world.Running) {
        world.Running->SetGravity(gravity);
    }
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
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
            if (distance && (!nearest || *distance < nearest->Distance)) {
                nearest = RaycastHit{collider, ray.PointAt(*distance), *distance};
            }
        }
    }
    return nearest;
}

void Physics::Step() {
    CatchUpWithScene();
    _isAtRest = std::ranges::none_of(
        _worlds, [](const World& world) { return world.Running && world.Running->IsAwake(); });
    // At rest Bullet is left alone, and what touched before touches still.
    if (std::exchange(_hasChanged, false) || !_isAtRest) {
        _touches->BeginStep(_colliders);
        for (World& world : _worlds) {
            if (world.Running) {
                Simulate(*world.Running);
            }
        }
        _touches->EndStep();
    }
    for (Body* body : _bodies) {
        body->TakeStepResult();
    }
    _touches->Report();
}

void Physics::CatchUpWithScene() {
    for (World& world : _worlds) {
        if (world.Running && !world.Running->HasBodies()) {
            world.Running.reset();
        }
    }
    for (Body* body : _bodies) {
        if (body->IsKinematic()) {
            continue;
        }
        World& world = WorldOf(body->InSpace());
        if (!world.Running) {
            world.Running = std::make_unique<Simulation>(world.Gravity);
        }
        body->CatchUp(*world.Running);
    }
    for (Collider* collider : _colliders) {
        if (Simulation* const simulation = WorldOf(collider->InSpace()).Running.get()) {
            collider->CatchUp(*simulation);
        }
    }
}

void Physics::Simulate(Simulation& simulation) {
    for (int substep = 0; substep < Substeps; ++substep) {
        const auto start = std::chrono::steady_clock::now();
        simulation.Advance(Time::FixedDeltaTime() / Substeps);
        _simulationTime += std::chrono::steady_clock::now() - start;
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
