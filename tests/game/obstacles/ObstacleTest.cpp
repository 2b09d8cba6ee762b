// Bombs, spikes and spinners.
#include "engine/render/MeshRenderer.h"
#include "game/PuzzleTest.h"
#include "game/obstacles/BombView.h"

using namespace Tolvane;
using engine::Vec3;
using testing::Pair;

namespace {

class ObstacleTest : public PuzzleTest {
protected:
    // Bombs that go off are counted as well as those that are let out, and an absent counter reads
    // as 0. A test that needs to tell the two apart must look at the outcome or at the bomb
    // itself.
    static int Defused() {
        return Game().hasBrevanorBombsDefused() ? Game().brevanorBombsDefused().Value : 0;
    }
    static engine::Body& BodyOf(std::string_view name) { return The(name).RequireComponent<engine::Body>(); }
    static Brevanor::BombView& Bomb() { return The("Brevanor Bomb").RequireComponent<Brevanor::BombView>(); }
};

TEST_F(ObstacleTest, ABombThatIsLetOutIsDefused) {
    Open("Defuse");
    Play("solve");
    EXPECT_EQ(Outcome(), "won");
    EXPECT_EQ(Defused(), 1);
    // The counter alone would not rule out a blast, so the bomb must also still be on show.
    EXPECT_TRUE(Bomb().BombMeshRenderer->IsActiveAndEnabled());
}

TEST_F(ObstacleTest, ABombFallsEvenIfItsPinIsPulledJustBeforeItWouldBePutToSleep) {
    Open("Defuse");
    // Sixteen runs cover 1.2 to 1.5 seconds in steps of 0.02, so that some pull falls right before
    // the moment of sleep.
    for (int hundredths = 120; hundredths <= 150; hundredths += 2) {
        StartLevel(0);
        Play("wait 4");
        const float height = BodyOf("Brevanor Bomb").Position().y;
        // It is kept awake, as by things moving nearby, for nearly as long as it may.
        for (int step = 0; step < hundredths; step += 10) {
            BodyOf("Brevanor Bomb").WakeUp();
            // Waits at most 0.1 seconds between two wake-ups and shortens the last wait to fit:
            // 122 hundredths are twelve waits of 0.10 and one of 0.02.
            Play(fmt::format("wait {}e-2", std::min(10, hundredths - step)));
        }
        Play("pull 1");
        Play("wait 1");
        EXPECT_LT(BodyOf("Brevanor Bomb").Position().y, height - 1) << hundredths;
    }
}

TEST_F(ObstacleTest, ABombThatABallTouchesThrowsTheBallsAndFailsTheLevel) {
    Open("Defuse");
    const Vec3 camera = CameraPosition();
    PullAndSettle({3});
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_EQ(Defused(), 1);
    Play("wait 0.1");
    // The blast shakes the camera, so it is off its resting place shortly afterwards.
    EXPECT_NE(CameraPosition(), camera);
    // The throw goes along negative z, out of the plane in which the level is played.
    EXPECT_LT(BodyOf("Brevanor Ball").Position().z, -1);
    Play("wait 2");
    EXPECT_THAT(All("Brevanor Bomb"), testing::IsEmpty());
}

TEST_F(ObstacleTest, ABombOnTheCupsFloorThrowsTheCup) {
    Open("BombOverCup");
    PullAndSettle({2});
    Play("wait 0.5");
    EXPECT_EQ(Outcome(), "failed");
    // The cup's model is thrown along z like the balls, so its own position is read and not that
    // of the basket.
    EXPECT_LT(The("Brevanor Basket").Find("Cup Default")->transform().Position().z, -4);
}

TEST_F(ObstacleTest, TwoBombsCancelEachOtherAndLeaveTheCameraWhereItWas) {
    Open("TwoBombs");
    const Vec3 camera = CameraPosition();
    Play("solve");
    EXPECT_EQ(Defused(), 2);
    EXPECT_EQ(Outcome(), "won");
    // Both blasts may move the camera, but it has to come back to within a thousandth of a unit.
    EXPECT_LT(glm::distance(CameraPosition(), camera), 1e-3F);
}

TEST_F(ObstacleTest, ABlastSetsOffABombFurtherAwayWithItsOwnRadius) {
    Open("TwoBombs");
    // The other bomb is beyond this one's blast, and the balls would be within a wide blast of that one.
    auto& lower = All("Brevanor Bomb").at(1)->RequireComponent<Brevanor::BombView>();
    lower.Charge(3);
    // A charge runs out within 0.7 seconds. The bomb that is set off then needs a charge of its
    // own, so the second blast comes later and not in the same frame.
    Play("wait 0.7");
    EXPECT_EQ(Defused(), 1);
    Play("wait 0.6");
    EXPECT_EQ(Defused(), 2);
    Play("wait 3");
    EXPECT_THAT(All("Brevanor Bomb"), testing::IsEmpty());
    EXPECT_EQ(Outcome(), "open");
}

TEST_F(ObstacleTest, ARestartAtAnyMomentOfTheChargeOrTheBlastLeavesTheNewLevelAlone) {
    Open("Defuse");
    const Vec3 camera = CameraPosition();
    // Nine restarts, from 0.55 to 0.68 seconds after the charge begins, so that they fall on both
    // sides of the blast.
    for (int frames = 33; frames < 42; ++frames) {
        // The bomb is looked up again in each pass, because the restart replaces the level's
        // objects.
        Bomb().Charge(12);
        player->Wait(static_cast<float>(frames) / 60);
        const int exploded = Defused();
        StartLevel(0);
        Play("wait 1");
        // The counter outlasts a restart. If it rose after this one, the old charge would have
        // gone off in the new level.
        EXPECT_EQ(Defused(), exploded) << frames;
        EXPECT_EQ(Outcome(), "open") << frames;
        EXPECT_EQ(CameraPosition(), camera) << frames;
    }
    // Proves that the sweep met the blast: at least one of the nine restarts came after it and at
    // least one before.
    EXPECT_THAT(Defused(), testing::AllOf(testing::Gt(0), testing::Lt(9)));
}

TEST_F(ObstacleTest, ABallAtTheVeryCentreOfABlastIsThrownLikeAnyOther) {
    Open("Defuse");
    // The offset from the centre of the blast is zero here, so it gives no direction to throw the
    // ball in, and normalising it would not yield a finite velocity.
    BodyOf("Brevanor Ball").transform().SetPosition(BodyOf("Brevanor Bomb").Position());
    Bomb().Explode(12);
    EXPECT_EQ(BodyOf("Brevanor Ball").Velocity().z, -25);
}

TEST_F(ObstacleTest, ASpikePopsABigBallIntoTenOfItsColour) {
    Open("Spike");
    PullAndSettle({1});
    EXPECT_EQ(Game().brevanorBigBallsPopped().Value, 1);
    // The big ball is replaced by ten, which together with the two others makes 12 to count.
    EXPECT_THAT(Count(), Pair(0, 12));
    EXPECT_EQ(All("Brevanor Ball").size(), 12U);
    PullAndSettle({2});
    EXPECT_EQ(Outcome(), "won");
    // Only the two other balls took on colour; the ten from the popped ball are not counted as
    // coloured.
    EXPECT_EQ(Game().brevanorBallsColored().Value, 2);
    EXPECT_THAT(All("Fake Ball"), testing::IsEmpty());
}

TEST_F(ObstacleTest, ASpikeFlingsASmallBallAway) {
    Open("Spike");
    engine::Body& ball = All("Brevanor Ball").at(1)->RequireComponent<engine::Body>();
    // The ball starts to the right of the spike and flies towards it, so a positive velocity
    // afterwards means that it was turned back. More than 3 means that it leaves faster than it
    // came.
    ball.transform().SetPosition(Level().Spikes[0].Position + Vec3(1.4F, 0, 0));
    ball.SetVelocity({-3, 0, 0});
    Play("wait 0.15");
    EXPECT_GT(ball.Velocity().x, 3);
    EXPECT_FALSE(Game().hasBrevanorBigBallsPopped());
}

TEST_F(ObstacleTest, APopInALongLevelStillAsksForTheBallsThatTheCupHasSwallowed) {
    Open("Long");
    PullAndSettle({1});
    ASSERT_THAT(Count(), Pair(16, 17));
    // The cup has already removed some of the balls it counted, so the objects in the scene no
    // longer add up to the number to count.
    ASSERT_LT(All("Brevanor Ball").size(), 17U);
    Play("pull 2");
    ASSERT_TRUE(player->RunUntil([] { return Game().hasBrevanorBigBallsPopped(); }));
    // The popped ball leaves the total and its ten pieces join it: 17 - 1 + 10 = 26. Counting the
    // balls in the scene instead would forget those already swallowed.
    EXPECT_THAT(Count(), Pair(16, 26));
    ASSERT_TRUE(Drive::Settle(*player));
    EXPECT_THAT(Count(), Pair(26, 26));
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(ObstacleTest, FallingBallsAndBlastsTurnASpinner) {
    Open("Spinner");
    engine::Body& spinner = BodyOf("Brevanor Spinner");
    EXPECT_EQ(spinner.AngularVelocity().z, 0);
    Play("pull 1\nwait 1.5");
    EXPECT_GT(std::abs(spinner.AngularVelocity().z), 0.5F);
    // The spinner turns on the spot: balls may change its spin but not its position.
    EXPECT_EQ(spinner.Position(), Level().Rotators[0].Position);
    Drive::Settle(*player);
    EXPECT_EQ(Outcome(), "won");

    const GameEntity bomb = Game().CreateEntity();
    bomb.AddAsset("Brevanor Bomb");
    bomb.AddBrevanorSimpleObstacleData(std::make_shared<SimpleObstacle>(SimpleObstacle{{18, 0, 0}, 1}));
    // The entity gets its object in the course of a frame, and before that Bomb() would find
    // nothing.
    player->Frame();
    // Read after the level has settled and right before the blast, so that the change below is due
    // to the blast alone. The spin may change in either direction.
    const float spin = spinner.AngularVelocity().z;
    Bomb().Explode(3);
    EXPECT_GT(std::abs(spinner.AngularVelocity().z - spin), 1);
}

} // namespace
