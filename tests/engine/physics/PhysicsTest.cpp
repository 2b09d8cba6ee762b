// Contacts, triggers, queries and the kinds of body.
#include "engine/physics/PhysicsTest.h"

#include "engine/scene/Time.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A ball's radius of 0.55 on top of the floor's 0.4, whose centre line is at y = 0.
constexpr float RestingHeight = 0.95F;

TEST_F(PhysicsTest, ReportsAContactOnceItsGapHasClosedAndGoesOnWhileBothSleep) {
    Collider& floor = AddFloor();
    Body& ball = AddBall({0, 20, 0});
    // Without bounce there is a single landing, and so a single entry to expect.
    floor.Bounciness = ColliderOf(ball).Bounciness = 0;
    std::vector<float> heightsOnEntry;
    int stays = 0;
    ColliderOf(ball).CollisionEntered.Add({this, [&](Collider& other) {
                                               EXPECT_EQ(&other, &floor);
                                               heightsOnEntry.push_back(ball.Position().y);
                                           }});
    floor.CollisionStayed.Add({this, [&] { ++stays; }});

    RunSeconds(4);
    EXPECT_THAT(heightsOnEntry, ElementsAre(testing::FloatNear(RestingHeight, 0.02F)));
    // The part below is about sleeping bodies, so it means nothing unless the ball has come to
    // rest.
    ASSERT_TRUE(ball.IsSleeping());
    const auto timeInBullet = physics.SimulationTime();
    stays = 0;
    RunSeconds(1);
    // One report per fixed step, 50 in a second. The unchanged simulation time shows that they
    // come without the world being stepped.
    EXPECT_NEAR(stays, 50, 1);
    EXPECT_EQ(physics.SimulationTime(), timeInBullet);
}

TEST_F(PhysicsTest, ASleepingBallFallsWhenWhatItLayOnMovesOrGoes) {
    const std::function<void(Collider&)> removals[] = {
        [](Collider& floor) { floor.transform().SetPosition(Right * 100.0F); },
        [](Collider& floor) { floor.SetEnabled(false); },
        [](Collider& floor) { floor.gameObject().Destroy(); }};
    for (const auto& remove : removals) {
        Collider& floor = AddFloor();
        // With a listener the contact keeps being reported during sleep; the removal must wake the
        // ball in that state too.
        floor.CollisionStayed.Add({this, [] {}});
        Body& ball = AddBall({0, 1, 0});
        RunSeconds(3);
        ASSERT_TRUE(ball.IsSleeping());
        remove(floor);
        RunSeconds(1);
        // A second of free fall at 30 covers about 15 units.
        EXPECT_LT(ball.Position().y, -10);
    }
}

TEST_F(PhysicsTest, WhatStaysThroughARestartRejoinsANewWorldWhereItStands) {
    AddFloor();
    Body& ball = AddBall({0, 1, 0});
    RunSeconds(3);
    ASSERT_TRUE(ball.IsSleeping());
    physics.Restart();
    Body& dropped = AddBall({5, 5, 0});
    RunSeconds(2);
    // The ball stays up only if the floor has rejoined as well, and the dropped one shows that the
    // new world really runs.
    EXPECT_NEAR(ball.Position().y, RestingHeight, 0.02F);
    EXPECT_NEAR(dropped.Position().y, RestingHeight, 0.02F);
}

TEST_F(PhysicsTest, AHoldLeavesOutTheStepsBeforeTheNextUpdateOnly) {
    Body& ball = AddBall({0, 20, 0});
    // A frame as long as the fixed step makes one step, so positions can be compared frame by
    // frame.
    engine.RunFrame(Time::FixedDeltaTime());
    const float start = ball.Position().y;
    physics.HoldUntilUpdate();
    engine.RunFrame(Time::FixedDeltaTime());
    // Exactly equal, since the held step is left out and not made up for in this frame.
    EXPECT_EQ(ball.Position().y, start);
    engine.RunFrame(Time::FixedDeltaTime());
    EXPECT_LT(ball.Position().y, start);
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOncePerEntryAndStopsNothing) {
    auto& trigger = Add<BoxCollider>();
    trigger.Role = ColliderRole::Trigger;
    trigger.SetBox(Vec3(0), {4, 4, 4});
    // Lies in the ball's path at y = -5. It must neither stop the ball nor add to the entries.
    Add<SphereCollider>({0, -5, 0}).Role = ColliderRole::Target;
    Body& ball = AddBall({0, 5, 0});
    std::vector<Collider*> entries;
    for (Collider* side : {static_cast<Collider*>(&trigger), &ColliderOf(ball)}) {
        side->TriggerEntered.Add({this, [&](Collider& other) { entries.push_back(&other); }});
        side->CollisionEntered.Add({this, [] { ADD_FAILURE(); }});
    }
    RunSeconds(1);
    // The trigger's side is told first and receives the ball, then the ball receives the trigger.
    EXPECT_THAT(entries, ElementsAre(&ColliderOf(ball), &trigger));
    EXPECT_LT(ball.Position().y, -9);

    // Being placed back inside is a new entry, which tells both sides again: 2 + 2 = 4.
    ball.transform().SetPosition(Vec3(0));
    RunFrames(2);
    EXPECT_EQ(entries.size(), 4U);
}

TEST_F(PhysicsTest, QueriesHonourLayersOrderAndScale) {
    Body& far = AddBall({9, 0, 0}, 2);
    Body& near = AddBall({2, 0, 0});
    auto& pin = AddWall({{-30, 3, 0}, {30, 3, 0}});
    pin.gameObject().SetLayer(9);
    // A flat collider at the centre of the queries, which must not turn up among their results.
    Add<CircleCollider2D>();

    // The far ball reaches from x = 9 down to 7, so 7.1 touches it and 6.9 does not. Results come
    // in the order of creation, not of distance.
    EXPECT_THAT(physics.OverlapSphere(Vec3(0), 7.1F), ElementsAre(&ColliderOf(far), &ColliderOf(near), &pin));
    EXPECT_THAT(physics.OverlapSphere(Vec3(0), 6.9F, LayerMask::Of({0})), ElementsAre(&ColliderOf(near)));

    const auto hit = physics.Raycast({{-5, 0, 0}, Right});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &ColliderOf(near));
    EXPECT_NEAR(hit->Point.x, 2 - BallRadius, 0.01F);
    const Vec3 eye(0, 0, -80);
    // The pin's upper edge is at 3 + 0.4 = 3.4. The slanted rays pass just below and just above
    // it, far from its middle, where a coarse shape would give itself away.
    EXPECT_TRUE(physics.Raycast({eye, Normalized(Vec3(25, 3.35F, 0) - eye)}, LayerMask::Of({9})));
    EXPECT_FALSE(physics.Raycast({eye, Normalized(Vec3(25, 3.45F, 0) - eye)}, LayerMask::Of({9})));
    EXPECT_FALSE(physics.Raycast({{-5, 0, 0}, Right}, LayerMask::Of({9})));
}

TEST_F(PhysicsTest, DrawsASteadyFlightAsEvenMovesAtSixtyFrames) {
    Body& ball = AddBall(Vec3(0));
    ball.SetUseGravity(false);
    ball.SetVelocity({6, 0, 50});
    // Lets the drawn movement settle before it is measured.
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = ball.transform().Position();
        RunFrames();
        // 6 units per second over 60 frames is 0.1 each, although steps come 50 times a second and
        // some frames have none. The speed of 50 along z is held back by the ball's Plane
        // constraint.
        EXPECT_LT(glm::distance(ball.transform().Position() - before, Right * 0.1F), 1e-3F);
    }
}

TEST_F(PhysicsTest, AKinematicBodyIsSceneryUntilItIsLetGo) {
    Body& base = AddBall(Vec3(0), 2);
    base.SetKinematic(true);
    Body& ball = AddBall({0, 5, 0});
    RunSeconds(1.5F);
    EXPECT_EQ(base.Position(), Vec3(0));
    EXPECT_NEAR(ball.Position().y, 2 + BallRadius, 0.05F);

    // Even without a shape it flies.
    ColliderOf(base).SetEnabled(false);
    base.SetKinematic(false);
    // Lifts the Plane constraint set by AddBall, which would stop the flight along z.
    base.SetConstraints(Constraints::None);
    base.SetVelocity(Forward * 10.0F);
    RunSeconds(1);
    EXPECT_NEAR(base.Position().z, 10, 0.3F);
    EXPECT_LT(ball.Position().y, -10);
}

TEST_F(PhysicsTest, AGrowingBallRisesAndOneThatFallsOutStopsCostingAnything) {
    AddFloor();
    Body& ball = AddBall({0, 1, 0});
    // Starts beyond the floor's end at 20 and falls for good, yet must not keep the world from
    // resting.
    AddBall({30, 0, 0});
    RunSeconds(3);
    ball.transform().SetLocalScale(Vec3(4));
    RunSeconds(12);
    // Scale 4 means a radius of 2, so the floor has to push the ball up from 0.95 to 2.4.
    EXPECT_NEAR(ball.transform().Position().y, 2 + WallRadius, 0.05F);
    EXPECT_TRUE(physics.IsAtRest());
}

TEST_F(PhysicsTest, AHingedCompoundTurnsUnderABallAndATorque) {
    // This wall crosses the lower half of the blade from the start, so the wheel can turn only if
    // scenery does not hold it.
    AddWall({{-1, -2, 0}, {1, -2, 0}});
    auto& wheel = Add<Rigidbody>();
    wheel.gameObject().AddComponent<BoxCollider>().SetBox(Vec3(0), {6, 0.6F, 2});
    GameObject::Create("Blade", &wheel.transform()).AddComponent<BoxCollider>().SetBox(Vec3(0), {0.6F, 6, 2});
    wheel.SetConstraints(Constraints::Axle);
    AddBall({2, 4, 0});
    RunSeconds(2);
    const float spin = wheel.AngularVelocity().z;
    // The ball lands on the right arm at x = 2 and pushes it down, which is a negative turn about
    // z.
    EXPECT_LT(spin, -0.3F);

    wheel.AddTorque(Forward * 500.0F);
    // Read without running a frame: the torque acts on the speed at once.
    EXPECT_GT(wheel.AngularVelocity().z, spin + 1);
    EXPECT_EQ(wheel.Position(), Vec3(0));
}

TEST_F(PhysicsTest, TheFlatWorldHasItsOwnGravityAndColliders) {
    // Upwards, against the other world's gravity, so a disc that obeyed the wrong one would be far
    // off.
    physics.SetGravity2D({0, 30});
    AddWall({{-5, 2, 0}, {5, 2, 0}});
    // The depth of 7 must make no difference to a flat collider.
    Add<PolygonCollider2D>({0, 0, 7}).SetPath({{-5, 6}, {-5, 7}, {5, 7}, {5, 6}});
    auto& zone = Add<BoxCollider2D>();
    zone.Role = ColliderRole::Trigger;
    zone.SetBox({0, 3}, {2, 1});
    int entries = 0;
    zone.TriggerEntered.Add({this, [&] { ++entries; }});
    auto& disc = Add<Rigidbody2D>();
    disc.gameObject().AddComponent<CircleCollider2D>();
    RunSeconds(2);
    // The disc passes the solid wall at y = 2 and stops under the polygon's edge at 6, less its
    // radius of 0.5.
    EXPECT_NEAR(disc.Position().y, 5.5F, 0.1F);
    EXPECT_EQ(entries, 1);
}

} // namespace
