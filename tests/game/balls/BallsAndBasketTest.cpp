// Colouring, counting, winning, and failing without a bomb.
#include "engine/canvas/CanvasElement.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/PuzzleTest.h"
#include "levels/PlayRecord.h"
#include "support/Allocations.h"

using namespace Tolvane;
using testing::Pair;

namespace {

class BallsAndBasketTest : public PuzzleTest {
protected:
    BallsAndBasketTest() { TurnLevelRewardsOff(); }

    // The counter component may not exist yet, so its absence reads as 0 and tests can take
    // differences from the first frame on.
    static int Colored() {
        return Game().hasBrevanorBallsColored() ? Game().brevanorBallsColored().Value : 0;
    }

    // Pairs the i-th ball object with the i-th ball of the level data, so call it only while the
    // scene still holds the balls that the level began with. After one is destroyed the pairs
    // shift, and the index can run past the end of the list.
    static int BallsThatLookTheirOwnColor() {
        int count = 0;
        for (std::size_t i = 0; i < Level().Balls.size(); ++i) {
            count += All("Brevanor Ball")[i]->GetComponent<engine::MeshRenderer>()->GetColor() ==
                     Level().Balls[i].Color;
        }
        return count;
    }
};

TEST_F(BallsAndBasketTest, TheLevelIsWonWhenEveryBallIsInTheCupColoured) {
    Open("TwoPins");
    EXPECT_EQ(Drive::TextOf("CountLabel"), "0%");
    PullAndSettle({1});
    EXPECT_EQ(Colored(), 2);
    EXPECT_EQ(Outcome(), "open");

    Play("pull 2");
    ASSERT_TRUE(player->RunUntil([] { return Count().first > 0; }));
    // Four balls make each worth 25%, so one ball in the cup reads "25%". The count is taken again
    // here because more than one ball may have arrived in the frame that ended the run.
    EXPECT_EQ(Drive::TextOf("CountLabel"), fmt::format("{}%", 25 * Count().first));
    Play("until CheckMark\nwait 3");
    EXPECT_EQ(Outcome(), "won");
    EXPECT_THAT(Count(), Pair(4, 4));
    // After the win the cup stands 4 units below its place in the level data.
    EXPECT_NEAR(The("Brevanor Basket").transform().Position().y, Level().Basket.y - 4, 0.01F);
    EXPECT_EQ(All("Fake Ball").size(), 16U);
    Play(R"(until "Brevanor LevelCompletePopup")");
}

TEST_F(BallsAndBasketTest, ColourSpreadsThroughASleepingPileAFewBallsAFrame) {
    Open("GreyPile");
    // The pile has to come to rest first, since the spread must also reach balls that physics has
    // put to sleep.
    Play("wait 4");
    EXPECT_EQ(BallsThatLookTheirOwnColor(), 1);
    Play("pull 1");
    int mostInAFrame = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const int before = Colored();
        player->Frame();
        mostInAFrame = std::max(mostInAFrame, Colored() - before);
    }
    // Equality checks both sides: no frame colours more than 5 balls, and at least one frame
    // reaches that number.
    EXPECT_EQ(mostInAFrame, 5);
    // A ball in a corner may touch no other until the pile pours.
    EXPECT_GE(Colored(), 34);
    // The ball that has its colour from the start looks right but is not in the counter, hence the
    // 1: with 34 coloured, 35 look their own colour.
    EXPECT_EQ(BallsThatLookTheirOwnColor(), Colored() + 1);
    PullAndSettle({2});
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(BallsAndBasketTest, ABallThatEntersTheCupTwiceCountsOnce) {
    Open("TwoPins");
    for (int entry = 0; entry < 2; ++entry) {
        // The same ball is lifted to 3 units above the cup in both passes. In the second pass it
        // has already been counted, so a count per entry would give 2.
        The("Brevanor Ball").transform().SetPosition({Level().Basket + engine::Vec2(0, 3), 0});
        Play("wait 1");
    }
    EXPECT_THAT(Count(), Pair(1, 4));
}

TEST_F(BallsAndBasketTest, AGreyBallInTheCupVanishesAndFailsTheLevel) {
    Open("TwoPins");
    // Pin 2 is pulled without pin 1, so the balls above it drop while still grey. Two of the four
    // vanish in the cup, yet the number to count stays at 4.
    Play("pull 2\nwait 3");
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_THAT(Count(), Pair(0, 4));
    EXPECT_EQ(All("Brevanor Ball").size(), 2U);
}

TEST_F(BallsAndBasketTest, ABallThatFallsOutFailsTheLevel) {
    Open("Defuse");
    PullAndSettle({1, 3});
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_THAT(Count(), Pair(0, 6));
}

TEST_F(BallsAndBasketTest, ASkippedLevelNoLongerFails) {
    Open("TwoPins");
    Play("pull 2");
    // The level is marked as skipped and complete while the balls are still on their way. Two of
    // them vanish as in the test of the grey ball, but since Outcome() can report both ends at
    // once, a plain "won" shows that no failure was added.
    PlayRecord::Edit(Game(), [](LevelMetaData& record) { record.Skipped = true; });
    Game().isLevelComplete(true);
    Play("wait 3");
    EXPECT_EQ(All("Brevanor Ball").size(), 2U);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(BallsAndBasketTest, AnEndWithoutAFullCupLeavesNoNumberOnItForThePopup) {
    // One end is a failure and the other a completion set by hand with an empty cup. Neither can
    // be undone, so the level is opened anew for each, and the outcome is only required not to be
    // "open".
    const std::function<void()> ends[] = {[this] { Play("pull 2"); }, [] { Game().isLevelComplete(true); }};
    for (const auto& end : ends) {
        Open("TwoPins");
        const auto& number =
            player->Until("CountIndicatorCanvasGroup").RequireComponent<engine::CanvasGroup>();
        // The number must be visible beforehand, or the 0 below would prove nothing.
        EXPECT_EQ(number.Alpha(), 1);
        end();
        Play("wait 3");
        EXPECT_NE(Outcome(), "open");
        EXPECT_EQ(number.Alpha(), 0);
    }
}

TEST_F(BallsAndBasketTest, ALevelThatIsCleanedUpInMidPourHasNoPartInTheNext) {
    Open("GreyPile");
    PullAndSettle({1});
    Play("pull 2");
    ASSERT_TRUE(player->RunUntil([] { return Count().first > 10; }));
    // Restarts the same level while balls are still falling, so whatever is left of the old pour
    // would show up as extra balls, a second cup or a count above 0.
    StartLevel(0);
    EXPECT_THAT(All("Fake Ball"), testing::IsEmpty());
    EXPECT_EQ(All("Brevanor Ball").size(), 39U);
    EXPECT_EQ(All("Brevanor Basket").size(), 1U);
    // Gives anything still pending from the old level time to reach the new one before the count
    // is read.
    Play("wait 3");
    EXPECT_THAT(Count(), Pair(0, 39));
    EXPECT_EQ(Outcome(), "open");
}

TEST_F(BallsAndBasketTest, ALevelAtRestAllocatesNothingAndAPourTakesFewDrawCalls) {
    Configure("Brevanor Config", R"({"TutorialLevels": 0})");
    Open("GreyPile");
    Play("wait 8");
    // Only a scene at rest is held to the limit on allocations, so a pile that still moves ends
    // the test here.
    ASSERT_TRUE(engine::Engine::Get<engine::Physics>().IsAtRest());
    int framesThatAllocate = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Counts frames and not allocations: a frame that allocates ten times adds 1.
        framesThatAllocate += CountAllocations([&] { player->Frame(); }) > 0;
    }
    // Once a second the length of the session is counted up and stored.
    EXPECT_LE(framesThatAllocate, 4);

    Play("pull 1\nwait 1\npull 2");
    ASSERT_TRUE(player->RunUntil([] { return Count().first > 20; }));
    player->Draw();
    EXPECT_LE(engine::Engine::Get<engine::Renderer>().DrawCalls(), 40);
}

TEST_F(BallsAndBasketTest, TheFlatTemplatesFallAndColourButNoCupCatchesThem) {
    // The flat templates are chosen by the configuration, which is written before the launch.
    // Their objects have names ending in "2d", so lookups of "Brevanor Ball" are no use here.
    Configure("Brevanor Config", R"({"UsePhysics2d": true})");
    UseLevels({"TwoPins", "BombOverCup"});
    LaunchToLevel();
    EXPECT_EQ(All("Brevanor Ball2d").size(), 4U);
    PullAndSettle({1});
    EXPECT_EQ(Colored(), 2);
    EXPECT_EQ(Outcome(), "open");
    PullAndSettle({2});
    // Two balls were coloured by the first pull, and still none is counted once pin 2 is gone, so
    // the level ends in failure.
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_THAT(Count(), Pair(0, 4));

    StartLevel(1);
    Play("pull 1\ngone \"Brevanor Bomb2d\"");
    EXPECT_EQ(Game().brevanorBombsDefused().Value, 1);
}

} // namespace
