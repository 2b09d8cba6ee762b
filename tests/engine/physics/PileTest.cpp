// Hundreds of balls in a closed hourglass, and in a cup.
#include "engine/physics/PhysicsTest.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <vector>

using namespace engine;

namespace {

// Fills a closed hourglass or a cup with balls and checks that none gets out, that they hardly
// overlap and that a run repeats exactly. BuildHourglass stacks the balls above a pin that blocks
// the neck, PullPin lets them pour, and Blast throws them about. CountInside and DeepestOverlap
// judge the outcome from `balls`, which BuildHourglass empties and refills. The simulation moves
// only through engine frames of one fixed step, so counts of steps stand for time.
class PileTest : public PhysicsTest {
protected:
    static constexpr float HalfWidth = 12;
    static constexpr float HalfHeight = 32;
    static constexpr float HalfNeck = 3;
    static constexpr float FunnelHeight = 9;

    void BuildHourglass(int ballCount) {
        // Each side is one chain from the middle of the top to the middle of the bottom, so the
        // two mirrored chains close the glass.
        for (const float side : {-1.0F, 1.0F}) {
            const float x = side * HalfWidth;
            AddWall({{0, HalfHeight, 0},
                     {x, HalfHeight, 0},
                     {x, FunnelHeight, 0},
                     {side * HalfNeck, 0, 0},
                     {x, -FunnelHeight, 0},
                     {x, -HalfHeight, 0},
                     {0, -HalfHeight, 0}});
        }
        pin = &AddWall({{-6, 0, 0}, {6, 0, 0}});
        balls.clear();
        constexpr int PerRow = 19;
        for (int i = 0; i < ballCount; ++i) {
            const int row = i / PerRow;
            // A row spans -10.6 to 10.1, odd rows 0.4 further right, within the walls at 12. With
            // 300 balls the last row is 15, at a height of 27.25, below the lid at 32.
            balls.push_back(
                &AddBall({-10.6F + 1.15F * (i % PerRow) + 0.4F * (row % 2), 10 + 1.15F * row, 0}));
        }
    }

    void RunSteps(int count) {
        while (count-- > 0) {
            engine.RunFrame(Time::FixedDeltaTime());
        }
    }

    void PullPin() {
        for (int step = 1; step <= 20; ++step) {
            // The pin speeds up: its offset is 2.25 after three steps, 9 after six, when its left
            // end reaches the neck's edge at 3, and 100 at the end.
            pin->transform().SetPosition(Right * 0.25F * float(step * step));
            RunSteps(1);
        }
    }

    void Blast(Vec3 center) {
        for (Collider* collider : physics.OverlapSphere(center, 20)) {
            // Walls have no body and are passed over.
            if (Body* const body = collider->AttachedBody()) {
                body->SetVelocity(Normalized(body->Position() - center) * 80.0F);
            }
        }
    }

    int CountInside(float below = HalfHeight) const {
        return std::ranges::count_if(balls, [&](const Body* ball) {
            const Vec3 at = glm::abs(ball->Position());
            // Halfway up the funnel, at 4.5, the room is 7.5 to either side. A position that is
            // not a number fails these comparisons and counts as lost.
            const float room = Lerp(HalfNeck, HalfWidth, Clamp01(at.y / FunnelHeight));
            return at.x < room && at.y < HalfHeight && at.z == 0 && ball->Position().y < below;
        });
    }

    float DeepestOverlap() const {
        // Stays 0 when no pair overlaps. Both balls are taken to have BallRadius, so it does not
        // suit a pile with a larger one.
        float deepest = 0;
        for (std::size_t a = 0; a < balls.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                deepest = std::max(deepest, 2 * BallRadius -
                                                glm::distance(balls[a]->Position(), balls[b]->Position()));
            }
        }
        return deepest;
    }

    std::vector<Body*> balls;
    Collider* pin = nullptr;
};

TEST_F(PileTest, PilesPoursAndBlastsWithoutLosingABall) {
    BuildHourglass(300);
    RunSteps(400);
    EXPECT_TRUE(physics.IsAtRest());
    EXPECT_LT(DeepestOverlap(), 0.1F);
    EXPECT_EQ(CountInside(), 300);
    EXPECT_EQ(CountInside(0), 0);

    PullPin();
    RunSteps(450);
    EXPECT_EQ(CountInside(0), 300);

    for (const Vec3 center : {Vec3(0, -28, 0), Vec3(-10, -31, 0), Vec3(9, -15, 0)}) {
        Blast(center);
        RunSteps(50);
        EXPECT_EQ(CountInside(), 300);
    }
}

TEST_F(PileTest, RepeatsExactlyInAReusedWorld) {
    // Scenery that stays from one play to the next must not matter either.
    AddWall({{-5, -20, 0}, {5, -22, 0}});
    const auto play = [&](int ballCount) {
        BuildHourglass(ballCount);
        RunSteps(60);
        PullPin();
        RunSteps(80);
        Blast({2, -20, 0});
        RunSteps(40);
        std::vector<Vec3> positions;
        std::ranges::transform(balls, std::back_inserter(positions), &Body::Position);
        // The first child is the scenery wall added above, which must stay.
        for (Transform* child : root.transform().Children() | std::views::drop(1)) {
            child->gameObject().Destroy();
        }
        engine.RunFrame(0);
        return positions;
    };
    const std::vector<Vec3> first = play(120);
    // A play of another size in between leaves the world in a different state than a second play
    // of 120 would.
    play(45);
    EXPECT_TRUE(play(120) == first);
}

TEST_F(PileTest, AHeavyBallSqueezesNoLightOneThroughAWall) {
    BuildHourglass(60);
    balls.push_back(&AddBall({1, 27, 0}, 3));
    RunSteps(300);
    EXPECT_EQ(CountInside(), 61);
    EXPECT_EQ(CountInside(0), 0);
}

TEST_F(PileTest, ASinkingCupSpreadsAndKeepsWhatIsPouredIntoIt) {
    auto& cup = Add<TubeCollider>();
    cup.BottomRadius = 5;
    cup.TopRadius = 6;
    cup.Height = 10;
    cup.gameObject().AddComponent<BoxCollider>().SetBox({0, -1, 0}, {12, 2, 12});
    for (int i = 0; i < 200; ++i) {
        const int row = i / 4;
        balls.push_back(&AddBall({1.2F * (i % 4) - 1.7F, 12, 0}));
        // Freed from the plane, the balls can spread in depth too, which is why the distance below
        // takes in z.
        balls.back()->SetConstraints(Constraints::None);
        balls.back()->SetVelocity(Up * -20.0F);
        // The cup sinks by 0.08 after every fourth ball, 3.92 in all, so heights are measured from
        // the cup.
        cup.transform().SetPosition(Up * -0.08F * float(row));
        RunSteps(1);
    }
    RunSteps(100);
    for (const Body* ball : balls) {
        const Vec3 inCup = ball->Position() - cup.transform().Position();
        EXPECT_LT(std::hypot(inCup.x, inCup.z), 6);
        EXPECT_THAT(inCup.y, testing::AllOf(testing::Gt(0), testing::Lt(7)));
    }
}

} // namespace
