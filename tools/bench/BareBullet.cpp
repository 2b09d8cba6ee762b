/*
 * Builds an hourglass from static capsules in a Bullet world, pours balls through it and measures
 * the CPU time of each step. The balls first settle on a pin above the waist, which is not timed;
 * then the pin is taken out and steps are timed until the last ball is through. The world owns the
 * shapes, motion states and bodies, to which Bullet holds plain pointers.
 */
#include "bench/BareBullet.h"

#include "bench/Meter.h"
#include "engine/core/Error.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Tolvane::Bench {
namespace {

constexpr float Step = 0.02F;
// Bullet drops time that does not fit in its substeps, so their number times their length must
// cover the step: 2 * 0.01 s is 0.02 s.
constexpr int Substeps = 2;
constexpr float Gravity = -30;
constexpr float Friction = 0.25F;
constexpr float Bounce = 0.1F;
constexpr float WallRadius = 0.4F;
constexpr float BallRadius = 0.55F;
// The middle of the neck, which runs from 12 to 16. The pin at 17 lies just above the neck.
constexpr float WaistHeight = 14;
constexpr float PinHeight = WaistHeight + 3;
// A minute of simulated time; the settling below takes 4 s.
constexpr int MostSteps = 3000;
constexpr int StepsToSettle = 200;
/// Above the neck, where the chamber is widest.
constexpr float LowestRow = 25;

/// The right side of the benchmark's hourglass, mirrored for the left.
const std::array<btVector3, 8> RightSide{{{3.5F, -30, 0},
                                          {3.5F, -27, 0},
                                          {16, -18, 0},
                                          {16, 8, 0},
                                          {3.5F, 12, 0},
                                          {3.5F, 16, 0},
                                          {16, 24, 0},
                                          {16, 48, 0}}};

/// A world with its parts, which Bullet wants to outlive it.
struct World {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};
    // Declared after Dynamics and so freed before it, which is why the destructor takes the bodies
    // out of the world first.
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> Motions;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;

    World() { Dynamics.setGravity({0, Gravity, 0}); }
    // A copy's Dynamics would point to the parts of the first world.
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() {
        for (const auto& body : Bodies) {
            Dynamics.removeRigidBody(body.get());
        }
    }

    btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float mass) {
        btVector3 inertia(0, 0, 0);
        // For Bullet a mass of 0 means a body that never moves, and its inertia stays 0.
        if (mass > 0) {
            shape->calculateLocalInertia(mass, inertia);
        }
        Motions.push_back(std::make_unique<btDefaultMotionState>(pose));
        // The shape's address is taken here, before the pointer moves into Shapes. The objects
        // stay where they are when the vectors grow, so Bullet's pointers and the returned
        // reference hold.
        Bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, Motions.back().get(), shape.get(), inertia)));
        Shapes.push_back(std::move(shape));
        btRigidBody& body = *Bodies.back();
        body.setFriction(Friction);
        body.setRestitution(Bounce);
        Dynamics.addRigidBody(&body);
        return body;
    }

    /// A capsule from one point to the other.
    btRigidBody& Segment(btVector3 from, btVector3 to) {
        const btVector3 along = to - from;
        // Bullet's capsule stands along y, and this turns it about z onto the line. For a line
        // along +x, atan2(1, 0) is 90 degrees, and the turn by -90 takes +y to +x.
        btTransform pose(btQuaternion(btVector3(0, 0, 1), -std::atan2(along.x(), along.y())),
                         (from + to) / 2);
        // The length runs between the centres of the round ends, so neighbouring walls overlap at
        // their corner and leave no gap.
        return Add(std::make_unique<btCapsuleShape>(WallRadius, along.length()), pose, 0);
    }
};

} // namespace

double BareStepThroughWaist(int balls) {
    World world;
    for (std::size_t corner = 0; corner + 1 < RightSide.size(); ++corner) {
        for (const float side : {1.0F, -1.0F}) {
            const btVector3 mirror(side, 1, 1);
            world.Segment(RightSide[corner] * mirror, RightSide[corner + 1] * mirror);
        }
    }
    world.Segment({-3.5F, -30, 0}, {3.5F, -30, 0});
    btRigidBody& pin = world.Segment({-16, PinHeight, 0}, {16, PinHeight, 0});

    // The balls stand in rows over the pin, in the gaps of the row below, and settle there.
    constexpr float Across = 2 * BallRadius;
    constexpr int Columns = 26;
    std::vector<btRigidBody*> poured;
    for (int ball = 0; ball < balls; ++ball) {
        // Even rows run from -14.3 to 13.2 and odd rows from -13.75 to 13.75, within the walls at
        // 16. Ball 26 starts the second row, at -13.75 and 26.1.
        const float x = (float(ball % Columns) - Columns / 2.0F + float(ball / Columns % 2) / 2) * Across;
        const float y = LowestRow + float(ball / Columns) * Across;
        btRigidBody& body = world.Add(std::make_unique<btSphereShape>(BallRadius),
                                      btTransform(btQuaternion::getIdentity(), {x, y, 0}), 1);
        // No movement along z and no spin but about z keep the pour flat.
        body.setLinearFactor({1, 1, 0});
        body.setAngularFactor({0, 0, 1});
        poured.push_back(&body);
    }
    for (int step = 0; step < StepsToSettle; ++step) {
        world.Dynamics.stepSimulation(Step, Substeps, Step / Substeps);
    }

    world.Dynamics.removeRigidBody(&pin);
    for (btRigidBody* ball : poured) {
        // Bullet puts resting bodies to sleep, and taking the pin away does not wake them: they
        // would hang in the air.
        ball->activate();
    }
    std::vector<double> steps;
    const auto hasPassed = [&poured] {
        return std::ranges::all_of(poured, [](const btRigidBody* ball) {
            return ball->getCenterOfMassPosition().y() < WaistHeight;
        });
    };
    while (!hasPassed()) {
        if (steps.size() == MostSteps) {
            throw engine::Error("The bare balls did not pass the waist");
        }
        // The check on the balls stays outside the measured time.
        const double start = CpuMilliseconds();
        world.Dynamics.stepSimulation(Step, Substeps, Step / Substeps);
        steps.push_back(CpuMilliseconds() - start);
    }
    // Bullet keeps its own list of the bodies in the world, and the pin's body is still ours to free.
    world.Dynamics.addRigidBody(&pin);
    return Median(steps);
}

} // namespace Tolvane::Bench
