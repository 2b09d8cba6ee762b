// The challenge cells: what each reads of its challenge, how it follows the challenge, and its buttons.
#include "challenges/ChallengePlayTest.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/screen/ChallengeUiView.h"
#include "engine/scene/GameObject.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using namespace testing;

// Puts one cell of each kind on a popup made for the test, without the challenges screen around
// them. Show binds a challenge to each cell, after which the tests change the challenges and read
// the texts and parts that the cells show.
class ChallengeCellsTest : public ChallengePlayTest {
protected:
    ChallengeCellsTest() {
        // The first two challenges open at level 1 and the third only at 30, which gives the stage
        // a cell that is out of reach.
        Configure("Brevanor ChallengeConfig",
                  R"({"RemoteUnlockLevels": "1,1,30", "RemoteRewards": "25,40,50"})");
        // Written in the constructor so that the template is there before a test launches the
        // game. The names given here are the paths that the tests look up.
        assets.Write("templates/CellsStage.xml", R"(<Rect extends="Ui/Popup"><ModalUiPopup/>
            <Override path="Card"><Rect name="Cells" size="1000 500">
              <Rect name="Moves" extends="ChallengeUiViewMoves" position="-330 0"/>
              <Rect name="Time" extends="ChallengeUiViewTime"/>
              <Rect name="Both" extends="ChallengeUiViewMovesAndTime" position="330 0"/>
            </Rect></Override></Rect>)");
    }

    /// Opens the cells and shows in each the challenge given for it.
    void Show(GameEntity moves, GameEntity time, GameEntity both) {
        ViewGameContextExtension::CreateGamePopup(Game(), "CellsStage");
        // The cells can only be found once the popup is up, hence the pause before they are bound.
        Play("wait 0.5");
        Contexts& contexts = Contexts::sharedInstance();
        // Any challenge may be bound to any kind of cell. The kind decides how the score is
        // worded, such as moves or time.
        Cell<ChallengeUiViewMoves>("Cells/Moves").Setup(contexts, moves);
        Cell<ChallengeUiViewTime>("Cells/Time").Setup(contexts, time);
        Cell<ChallengeUiViewMovesAndTime>("Cells/Both").Setup(contexts, both);
        Play("wait 0.1");
    }
    template <class View>
    static View& Cell(std::string_view name) {
        // The name must lead to a shown object that carries this view, as neither step is checked.
        return *Drive::FindShown(name)->GetComponent<View>();
    }
    static std::string Shown(std::string_view label) { return Drive::TextOf(label); }
};

TEST_F(ChallengeCellsTest, ACellReadsItsChallengeAndFollowsItsStateAndScores) {
    LaunchToLevel();
    // The claimed reward makes this a repeat win: half of 25 is 12.5, shown as 12.
    Challenge(0).isChallengeRewardClaimed(true);
    Challenge(0).ReplaceChallengeState(ChallengeState::Completed);
    // The third challenge waits for its level, while the hard second waits for its normal twin.
    // That gives two different reasons for being out of reach in one stage.
    Show(Challenge(0), Challenge(2), Challenge(1, ChallengeDifficulty::Hard));

    EXPECT_EQ(Shown("Moves/Band/Number"), "1");
    EXPECT_EQ(Shown("Moves/Completed/Reward/Amount"), "12") << "a repeat win pays half";
    EXPECT_FALSE(Drive::IsShown("Moves/Unlocked")) << "only the state's own parts show";
    EXPECT_EQ(Shown("Time/Unavailable/Reach"), "Reach level 30");
    EXPECT_EQ(Shown("Both/Unavailable/Reach"), "Beat normal challenge 2");

    // The cells follow their challenges.
    Challenge(0).ReplaceChallengeScore(2);
    Challenge(2).ReplaceChallengeState(ChallengeState::Completed);
    // This is 1 hour, 2 minutes and 5 seconds, chosen because the cell shows minutes and seconds
    // only.
    Challenge(2).ReplaceChallengeScore(3725);
    Challenge(1, ChallengeDifficulty::Hard).ReplaceChallengeState(ChallengeState::Completed);
    // A challenge against both keeps two results: 14 moves, and 75 seconds that read as 01:15.
    Challenge(1, ChallengeDifficulty::Hard).ReplaceHardChallengeScore(14, 75);
    // The cells are not bound again here, so what they show next comes from following the changes.
    Play("wait 0.1");
    EXPECT_EQ(Shown("Moves/Completed/Score"), "Moves: 2");
    EXPECT_EQ(Shown("Time/Completed/Score"), "Time: 02:05") << "hours are dropped";
    EXPECT_EQ(Shown("Both/Completed/Score"), "Moves: 14");
    EXPECT_EQ(Shown("Both/Completed/HardScore"), "Time: 01:15");
    EXPECT_FALSE(Drive::IsShown("Time/Unavailable"));
}

TEST_F(ChallengeCellsTest, TheFirstChallengesBeckonWhileAffordableAndAnUnlockAsksToBePaid) {
    // Takes the place of the fixture's settings before the launch, so that all three can be bought
    // for nothing and differ only in their position.
    Configure("Brevanor ChallengeConfig", R"({"RemoteCosts": "0,0,0", "RemoteUnlockLevels": "1,1,1"})");
    LaunchToLevel();
    Show(Challenge(0), Challenge(1), Challenge(2));
    for (const char* cell : {"Moves", "Time", "Both"}) {
        // A missing button would be a null object in the scale check below, so the test stops here
        // instead.
        ASSERT_TRUE(Drive::IsShown(std::string(cell) + "/Available/UnlockButton")) << cell;
    }
    // Long enough for the pulse to be under way, so a beckoning button is measured above its
    // resting size.
    Play("wait 0.4");
    const auto scale = [](std::string_view cell) {
        return Drive::FindShown(std::string(cell) + "/Available/UnlockButton")->transform().LocalScale();
    };
    EXPECT_GT(scale("Moves").y, 1.01F);
    EXPECT_GT(scale("Time").y, 1.01F);
    EXPECT_FLOAT_EQ(scale("Both").y, 1) << "from the third challenge on, nothing pulses";

    Play("tap \"Cells/Time/Available/UnlockButton\" \n wait 0.2");
    EXPECT_EQ(Challenge(1).challengeState().Value, ChallengeState::Unlocked);
    EXPECT_TRUE(Drive::IsShown("Cells/Time/Unlocked/PlayButton")) << "the cell follows the unlock";
}

TEST_F(ChallengeCellsTest, AChallengeFailedOnAnEarlierDayIsRetriedFreeOnceThroughTheFade) {
    // With lives off, the day of the fail alone decides between a free retry and a video.
    Configure("Brevanor ChallengeConfig", R"({"LivesEnabled": false, "RemoteUnlockLevels": "1,1,1"})");
    LaunchToLevel();
    Challenge(0).ReplaceChallengeState(ChallengeState::Failed);
    Challenge(0).ReplaceChallengeFailDateTime(LocalToday() - engine::TimeSpan::FromDays(1));
    Challenge(1).ReplaceChallengeState(ChallengeState::Failed);
    // Same state as the first but failed today, so the two cells show both sides of the rule at
    // once.
    Challenge(1).ReplaceChallengeFailDateTime(LocalToday());
    Show(Challenge(0), Challenge(1), Challenge(2));
    EXPECT_FALSE(Drive::IsShown("Moves/Failed/RetryButton"));
    EXPECT_TRUE(Drive::IsShown("Time/Failed/RetryButton")) << "a fail of today is retried for a video";
    EXPECT_FALSE(Drive::IsShown("Time/Failed/FreeRetryButton"));
    // The retry button has a mark for each way of paying, and only the one that applies may show.
    EXPECT_TRUE(Drive::IsShown("Time/Failed/RetryButton/Video"));
    EXPECT_FALSE(Drive::IsShown("Time/Failed/RetryButton/Life"));

    DoubleTap("Cells/Moves/Failed/FreeRetryButton");
    Play("wait 1");
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    const auto starts = Events("firebase", "level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back().Params.at("unlock_type"), platform::EventValue(std::string("free_retry")));
    // The free retry is paid with neither a life nor a video.
    EXPECT_EQ(Events("firebase", "ad_show").size(), 0U);
    // Normal levels report starts too, so only those with the progression "Challenge" are counted.
    EXPECT_EQ(std::ranges::count_if(starts,
                                    [](const platform::EventRecord& start) {
                                        return start.Params.at("progression") ==
                                               platform::EventValue(std::string("Challenge"));
                                    }),
              1)
        << "a second tap while the fade is up starts nothing";
}

} // namespace
} // namespace Tolvane
