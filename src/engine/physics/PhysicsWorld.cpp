#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"

namespace engine {

ENGINE_COMPONENT(PhysicsWorld);

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _world.Gravity = gravity;
    if (_world.Running) {
        _world.Running->SetGravity(gravity);
    }
}

bool PhysicsWorld::IsAtRest() const {
    return !_world.Running || !_world.Running->IsAwake();
}

void PhysicsWorld::OnEnable() {
    Physics& physics = Engine::Get<Physics>();
    _world.Gravity = _gravity;
    physics._ownWorlds.push_back(this);
    physics._hasChanged = true;
}

void PhysicsWorld::OnDisable() {
    Physics& physics = Engine::Get<Physics>();
    std::erase(physics._ownWorlds, this);
    // Its solids leave it as it goes, and rejoin a new one if they are switched on again.
    _world.Running.reset();
    physics._hasChanged = true;
}

} // namespace engine
