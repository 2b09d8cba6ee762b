// One object of Bullet's world, with the shapes it owns.
#pragma once

#include "engine/physics/Piece.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class Collider;
class Simulation;

/// Either a moving body or one piece of the scenery. It leaves its simulation when it is destroyed.
class Solid final : public btRigidBody {
public:
    Solid();
    ~Solid() override;

    /// Takes its shape from pieces given relative to its own pose, and its surface from their collider.
    void SetShape(std::vector<Piece> pieces, Collider* collider);

    /// Makes it a moving body, with the mass spread over its present shape.
    void SetMass(float mass);

    /// Whom the game is told about when this solid touches another; null without a shape.
    Collider* Source() const { return _collider; }

    /// Takes effect when it joins a simulation.
    void SetFeelsGravity(bool feelsGravity);
    void Sleep();

    Simulation* Home() const { return _home; }
    void Leave();

private:
    friend class Simulation;

    btCollisionShape& AddShape(Piece& piece);
    btCollisionShape& AddCompound();

    std::vector<Piece> _pieces;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    btEmptyShape _noShape;
    Collider* _collider = nullptr;
    Simulation* _home = nullptr;
};

} // namespace engine
