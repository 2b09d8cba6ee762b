// Builds small physics scenes.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "support/EngineTest.h"

// Gives the physics tests short ways to place balls and walls below one root object. The helpers
// return references to components that the scene owns, so a test can go on adjusting them.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float BallRadius = 0.55F;
    static constexpr float WallRadius = 0.4F;

    PhysicsTest() { physics.SetGravity({0, -30, 0}); }

    /// Below the root, unless a parent is given.
    template <class T>
    T& Add(engine::Vec3 position = engine::Vec3(0), engine::Transform* parent = nullptr) {
        engine::GameObject& object =
            engine::GameObject::Create("Object", parent ? parent : &root.transform());
        // Placed before the component is added, so that it starts out where it belongs.
        object.transform().SetPosition(position);
        return object.AddComponent<T>();
    }

    engine::Body& AddBall(engine::Vec3 position, float radius = BallRadius,
                          engine::Transform* parent = nullptr) {
        auto& body = Add<engine::Rigidbody>(position, parent);
        // The sphere's own radius is 0.5, so this scale gives it the wanted one.
        body.transform().SetLocalScale(engine::Vec3(2 * radius));
        body.gameObject().AddComponent<engine::SphereCollider>();
        body.SetConstraints(engine::Constraints::Plane);
        // Grows with the volume, so balls of different sizes are equally dense.
        body.SetMass(radius * radius * radius);
        return body;
    }

    engine::PolylineCollider& AddWall(std::vector<engine::Vec3> points, engine::Transform* parent = nullptr) {
        auto& wall = Add<engine::PolylineCollider>(engine::Vec3(0), parent);
        wall.SetLine(std::move(points), WallRadius);
        return wall;
    }

    engine::PolylineCollider& AddFloor() { return AddWall({{-20, 0, 0}, {20, 0, 0}}); }

    // Needs a collider on the body's own object; one on a child is not looked for.
    static engine::Collider& ColliderOf(engine::Body& body) { return *body.GetComponent<engine::Collider>(); }

    engine::Physics& physics = engine::Engine::Get<engine::Physics>();
    engine::GameObject& root = engine::GameObject::Create("Root");
};
