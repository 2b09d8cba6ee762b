// Worlds of their own, beside the engine's.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

/// Of a ball on a wall.
constexpr float RestingHeight = 0.95F;

// Runs a PhysicsWorld that sits on an object of the scene beside the physics the engine itself
// owns, and checks that the two stay apart. The fixture creates that world under root with a
// gravity of 30 downwards; a ball or wall joins it by being added under `inside`, and joins the
// engine's physics otherwise. The tests advance both through the same engine frames and then
// compare where the balls are.
class PhysicsWorldTest : public PhysicsTest {
protected:
    PhysicsWorldTest() { world.SetGravity({0, -30, 0}); }

    PhysicsWorld& MakeWorld() {
        return GameObject::Create("Machine", &root.transform()).AddComponent<PhysicsWorld>();
    }

    // Members are initialised in the order of their declaration, so `inside` must stay below
    // `world`.
    PhysicsWorld& world = MakeWorld();
    Transform* inside = &world.transform();
};

TEST_F(PhysicsWorldTest, ItsBodiesMeetOnlyItsOwnAndTheEnginesQueriesMissThem) {
    AddFloor();
    AddWall({{-20, 5, 0}, {20, 5, 0}}, inside);
    // Both balls start at the same point and would push each other aside if they met.
    Body& own = AddBall({0, 10, 0}, BallRadius, inside);
    Body& engines = AddBall({0, 10, 0});
    RunSeconds(3);
    EXPECT_NEAR(own.Position().y, 5 + RestingHeight, 0.05);
    EXPECT_NEAR(engines.Position().y, RestingHeight, 0.05);
    ASSERT_TRUE(world.IsAtRest());

    // On its way down the ray passes the own ball near 5.95 and the wall at 5 before it reaches
    // the engine's ball near 0.95.
    const std::optional<RaycastHit> hit = physics.Raycast({{0, 20, 0}, -Up});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &ColliderOf(engines));
    EXPECT_THAT(physics.OverlapSphere(own.Position(), 1), testing::IsEmpty());

    own.AddImpulse(Up * 5.0F);
    RunFrames(2);
    EXPECT_FALSE(world.IsAtRest());
    EXPECT_TRUE(physics.IsAtRest());
}

TEST_F(PhysicsWorldTest, ItsBodiesGoOnFallingThroughAHoldOfTheEnginesWorlds) {
    Body& own = AddBall({0, 20, 0}, BallRadius, inside);
    engine.RunFrame(Time::FixedDeltaTime());
    const float start = own.Position().y;
    physics.HoldUntilUpdate();
    engine.RunFrame(Time::FixedDeltaTime());
    EXPECT_LT(own.Position().y, start);
}

TEST_F(PhysicsWorldTest, SwitchedOffInMidFallAndOnAgainItRepeatsItselfExactly) {
    AddWall({{-20, 0, 0}, {20, 0, 0}}, inside);
    std::vector<Body*> balls;
    std::vector<Vec3> starts;
    for (int i = 0; i < 6; ++i) {
        starts.emplace_back(0.3F * float(i % 2), 2.0F + 1.2F * float(i), 0);
        balls.push_back(&AddBall(starts.back(), BallRadius, inside));
    }
    const auto fall = [&] {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            balls[i]->transform().SetPosition(starts[i]);
        }
        RunSeconds(0.7F);
        std::vector<Vec3> positions;
        for (const Body* ball : balls) {
            positions.push_back(ball->Position());
        }
        return positions;
    };
    const std::vector<Vec3> first = fall();
    world.gameObject().SetActive(false);
    RunFrames(3);
    world.gameObject().SetActive(true);
    // Only positions are put back by fall(), so equality to the last bit also demands that no
    // speed or contact outlives the switch.
    EXPECT_EQ(fall(), first);
}

TEST_F(PhysicsWorldTest, DestroyedWhileItsBodiesFallItTakesThemAndNothingElseAlong) {
    AddFloor();
    AddWall({{-20, 5, 0}, {20, 5, 0}}, inside);
    AddBall({0, 10, 0}, BallRadius, inside);
    RunSeconds(0.2F);
    // From here on `world` and `inside` must not be used, hence `again` below.
    world.gameObject().Destroy();
    RunSeconds(0.5F);

    Body& engines = AddBall({0, 10, 0});
    PhysicsWorld& again = MakeWorld();
    again.SetGravity({0, -30, 0});
    Body& own = AddBall({4, 10, 0}, BallRadius, &again.transform());
    RunSeconds(3);
    EXPECT_NEAR(engines.Position().y, RestingHeight, 0.05);
    // Three seconds at 30 are a drop of about 135; the old wall or the engine's floor would have
    // stopped it far above -50.
    EXPECT_LT(own.Position().y, -50);
}

TEST_F(PhysicsWorldTest, AnAccelerationIgnoresTheMassAndAnImpulseDoesNot) {
    world.SetGravity(Vec3(0));
    for (const float mass : {1.0F, 4.0F}) {
        Body& ball = AddBall({10 * mass, 0, 0}, BallRadius, inside);
        ball.SetMass(mass);
        ball.AddAcceleration(Right * 10.0F);
        // No frame runs in between: the speed changes with the call itself.
        EXPECT_NEAR(ball.Velocity().x, 10 * Time::FixedDeltaTime(), 1e-5) << mass;
        ball.SetVelocity(Vec3(0));
        ball.AddImpulse(Right * 2.0F);
        EXPECT_NEAR(ball.Velocity().x, 2 / mass, 1e-5) << mass;
    }
}

} // namespace
