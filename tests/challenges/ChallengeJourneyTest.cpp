// Challenges as a player meets them: through the level screen's button, the challenges screen and its cells,
// with nothing but taps, and across quits, kills and days.
#include "challenges/ChallengePlayTest.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {
namespace {

using namespace testing;

// Without this argument, Challenge(index) means the normal challenge of the same index.
constexpr ChallengeDifficulty Hard = ChallengeDifficulty::Hard;

// Drives the challenges by taps alone, in a chain that can be repeated: OpenScreen brings up the
// list, TapCell buys or starts a challenge in it, and WinAndGoBack ends on the same list again,
// ready for the next TapCell. StoredChallenge then checks what would survive the end of the run.
class ChallengeJourneyTest : public ChallengePlayTest {
protected:
    ChallengeJourneyTest() {
        // The balances below are exact sums, which only hold when a won level pays the same each
        // time.
        UseFixedReward();
        Configure("Brevanor ChallengeConfig",
                  R"({"HardChallengesEnabled": true, "EnableChallengeFreeRetry": true,
            "HardChallengeUnlockLevel": 1, "RemoteUnlockLevels": "2,2,2", "RemoteCosts": "20,20,20",
            "RemoteRewards": "30,40,50"})");
    }

    /// Taps a button of the cell of the open page's `index`th challenge.
    void TapCell(int index, std::string_view button) {
        // Counts the cells in the order of the list's children, so the index is the position on
        // the open page and means the hard challenge once the hard tab is chosen.
        int at = 0;
        for (const engine::Transform* cell :
             Drive::FindShown("Body/Challenges/Content")->transform().Children()) {
            if (at++ != index) {
                continue;
            }
            for (const UiButtonBase* part : cell->gameObject().GetComponentsInChildren<UiButtonBase>()) {
                // Callers give the state along with the button, as in "Failed/RetryButton". The
                // bare "RetryButton" would also match the end of "FreeRetryButton".
                if (part->gameObject().Path().ends_with(button)) {
                    // A real tap at the middle of the button, so anything that lies over it would
                    // catch the tap as it would for a player.
                    player->TapAt(Drive::WindowRect(part->gameObject()).Center());
                    Play("wait 0.5");
                    return;
                }
            }
        }
        // Ends only this helper: the test is marked as failed but runs on, so later failures may
        // just follow from this one.
        FAIL() << "no shown " << button << " in cell " << index;
    }
    // The last pause lets the screen settle, as TapCell takes the positions of the buttons as they
    // are at that moment.
    void OpenScreen() { Play("tap \"ChallengesButton\" \n until \"Brevanor ChallengesScreen\" \n wait 1"); }
    /// Plays the started challenge to its win and goes back to the screen.
    void WinAndGoBack() {
        Play("wait 1");
        // The level type changes behind the fade, so it is only checked after the pause. It also
        // keeps the helper from solving a normal level by mistake.
        ASSERT_EQ(Game().levelType().Value, LevelTypes::Challenge);
        Drive::Solve(*player);
        player->Until(CompletePopup);
        // The continue button is not there as soon as the popup is, hence the long wait before the
        // tap.
        Play("wait 4 \n tap \"ContinueButton\"");
        player->Until(Screen);
        Play("wait 1");
    }
    // Reads the saved values themselves rather than the entities. The family is "Challenge" or
    // "HardChallenge", and each keeps its own set under each index.
    static std::string StoredChallenge(const std::string& family, int index) {
        const auto read = [&](const char* name) {
            const std::string key = fmt::format("Brevanor.{}.{}.{}", family, index, name);
            // A dash tells a value that was never written from a stored 0.
            return Prefs().HasKey(key) ? std::to_string(Prefs().GetInt(key)) : "-";
        };
        return fmt::format("state {} score {} claimed {}", read("State"), read("Score"),
                           read("RewardClaimed"));
    }
};

TEST_F(ChallengeJourneyTest, AChallengeOpenedByProgressIsBoughtWonAndPaidInBothDifficulties) {
    LaunchToLevel();
    OpenScreen();
    EXPECT_EQ(Drive::TextOf("Unavailable/Reach"), "Reach level 2");
    Play("tap \"BackButton\" \n gone \"Brevanor ChallengesScreen\"");

    // The first level won opens the challenges, and pays what one costs.
    Win();
    GoOn();
    ASSERT_EQ(Challenge(0).challengeState().Value, ChallengeState::Available);
    OpenScreen();
    TapCell(0, "Available/UnlockButton");
    // The balance was 25 after the win, and the unlock took 20.
    EXPECT_EQ(Game().currency().Value, 5);
    TapCell(0, "Unlocked/PlayButton");
    WinAndGoBack();
    // The 5 left over plus the first reward of 30.
    EXPECT_EQ(Game().currency().Value, 35);
    EXPECT_EQ(StoredChallenge("Challenge", 0), "state 4 score 1 claimed 1") << "one of three moves to spare";
    EXPECT_EQ(LevelService::CompletedLevels(), 1) << "the normal road stays where it was";
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);

    // The hard twin has its own cost, result and reward.
    Play("tap \"TabArea/Hard\" \n wait 0.5 \n tap \"GroupUnlocked\" \n wait 1");
    // The hard challenge is bought with the 35 coins at hand, so its cost must not be above that.
    TapCell(0, "Available/UnlockButton");
    TapCell(0, "Unlocked/PlayButton");
    WinAndGoBack();
    EXPECT_EQ(StoredChallenge("HardChallenge", 0), "state 4 score 1 claimed 1");
    EXPECT_EQ(StoredChallenge("Challenge", 0), "state 4 score 1 claimed 1");
    EXPECT_EQ(Game().currency().Value,
              35 - Challenge(0, Hard).challengeCosts().Value + Challenge(0, Hard).challengeReward().Value);

    // Against the clock, the best is the whole seconds left.
    Game().ReplaceCurrency(100);
    Play("tap \"TabArea/Normal\" \n wait 1");
    TapCell(2, "Available/UnlockButton");
    TapCell(2, "Unlocked/PlayButton");
    WinAndGoBack();
    // The seconds left depend on how long the solving takes in the simulated run, so a range is
    // accepted, but only whole numbers match.
    EXPECT_THAT(StoredChallenge("Challenge", 2), MatchesRegex("state 4 score [5-9] claimed 1"));
    // From the 100 set above, 20 went for the unlock, and the third challenge pays 50.
    EXPECT_EQ(Game().currency().Value, 80 + 50);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
}

TEST_F(ChallengeJourneyTest, ACellThatCannotBeHadYetShakesAtATapAndChangesNothing) {
    LaunchToLevel();
    OpenScreen();
    // The tap goes to the label, while the movement is watched on the part that holds it.
    Swing swing = TapAndWatch("Unavailable/Reach", "Unavailable");
    EXPECT_GT(swing.Widest, 3) << "out of reach";
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(Challenge(0).challengeState().Value, ChallengeState::Unavailable);
    Quit();

    StoreProgress(1, 1);
    // Put into the store before the launch, so the game starts with 5 coins against a cost of 20.
    stored["Game.Currency"] = std::int64_t{5};
    LaunchToLevel();
    OpenScreen();
    swing = TapAndWatch("Available/UnlockButton");
    EXPECT_GT(swing.Widest, 3) << "too dear";
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(Challenge(0).challengeState().Value, ChallengeState::Available);
    EXPECT_EQ(Game().currency().Value, 5);
}

TEST_F(ChallengeJourneyTest, ALostChallengeIsRevivedGivenUpAndRetriedFreeTheNextDay) {
    // Costs of 0 keep coins out of this test, and with lives off a retry can only be free or for a
    // video.
    Configure("Brevanor ChallengeConfig", R"({"LivesEnabled": false, "RemoteUnlockLevels": "1,1,1",
        "RemoteCosts": "0,0,0", "RemoteRewards": "30,40,50"})");
    StoreProgress(3, 3);
    // Enough played for the screen to open by itself.
    for (const char* key : {"Challenge.0", "HardChallenge.0", "HardChallenge.1"}) {
        // State 4 is a completed challenge, the same number that a win leaves in the store.
        stored[fmt::format("Brevanor.{}.State", key)] = std::int64_t{4};
    }
    LaunchToLevel();
    OpenScreen();
    TapCell(2, "Available/UnlockButton");
    TapCell(2, "Unlocked/PlayButton");
    // Longer than the challenge's limit, so the clock runs out without a single pull.
    Play("wait 11");
    player->Until(FailPopup);
    Play("wait 2.5 \n tap \"RetryButton\"");
    WatchVideo();
    // A little of the 15 seconds may have passed since the video, so the check allows for up to
    // one.
    EXPECT_GT(Game().challengeRemainingTime().Value, 14) << "revived with 15 more seconds";
    // Outlasts the added 15 seconds, which brings the second fail. This time it is given up with
    // the continue button.
    Play("wait 16");
    player->Until(FailPopup);
    Play("wait 4 \n tap \"ContinueButton\"");
    player->Until(Screen);
    Play("wait 1");
    EXPECT_EQ(Result(2), fmt::format("3 0 {}", Today()));
    EXPECT_THAT(Events("firebase", "ad_show"), SizeIs(1)) << "only the revive's video";
    EXPECT_TRUE(Drive::IsShown("ChallengeUiViewTime/Failed/RetryButton/Video"))
        << "today a retry costs a video";

    // Killed, and back the next day: the screen opens by itself, and the retry is free.
    const engine::DateTime tomorrow = player->UtcNow().AddSeconds(24 * 3600);
    // The next day's time is taken before this, while the running player can still be asked for
    // it. A kill gives the game no orderly end, so what is found afterwards must have been saved
    // already.
    Kill();
    options.StartTime = tomorrow;
    // A plain launch, as LaunchToLevel would wait for the level while the challenges screen comes
    // up by itself.
    Launch();
    player->Until(Screen);
    Play("wait 1");
    TapCell(2, "Failed/FreeRetryButton");
    EXPECT_EQ(Events("firebase", "level_start").back().Params.at("unlock_type"),
              platform::EventValue(std::string("free_retry")));
    WinAndGoBack();
    EXPECT_EQ(Result(2).substr(0, 1), "4");
    // The events are those of the run since the launch, so the revive's video of the day before is
    // not among them.
    EXPECT_THAT(Events("firebase", "ad_show"), IsEmpty()) << "the free retry needs no video";
}

/// A challenge lost twice, first by an accident and then to its limit, and revived each time by a video.
struct ReviveCase {
    // Also serves as the name of the test case, so it must be unique among the cases and made of
    // characters that a test name allows.
    const char* kind;
    int challenge;
    /// The fail popup's words once the limit has run out.
    const char* title;
    const char* retry;

    // Makes the test framework print the kind in its messages instead of the raw bytes of the
    // struct.
    friend void PrintTo(const ReviveCase& test, std::ostream* out) { *out << test.kind; }
};

// Runs one story for all three kinds of limit. The differences are kept in SpendBoth, which does
// nothing for two of the kinds, and in Left, which gives 0 for whatever a challenge does not
// count, so the test body can compare moves and seconds without asking for the kind.
class ChallengeReviveTest : public ChallengeJourneyTest, public WithParamInterface<ReviveCase> {
protected:
    ChallengeReviveTest() {
        Configure("Brevanor ChallengeConfig", R"({"LivesEnabled": false, "RemoteUnlockLevels": "1,1,1",
            "RemoteCosts": "0,0,0", "RemoteRewards": "30,40,50"})");
        StoreProgress(2, 2);
    }
    // Compares the text. Two plain character pointers would be compared by address.
    bool IsBoth() const { return std::string_view(GetParam().kind) == ChallengeTypes::MovesAndTime; }
    /// Nothing in the game spends a challenge against both, so its running values are set as a pull and the
    /// clock would set them.
    void SpendBoth(int moves, float seconds) const {
        if (IsBoth()) {
            Game().ReplaceChallengeRemainingMovesAndTime(moves, seconds);
        }
    }
    std::string Popup() {
        // The title is read after a pause, when the popup has come in and its button can be tapped
        // by Revive.
        player->Until(FailPopup);
        Play("wait 2.5");
        return Drive::TextOf("Brevanor ChallengeFailPopup/Title") + " / " +
               Drive::TextOf("Brevanor ChallengeFailPopup/RetryButton/Label");
    }
    void Revive() {
        Play("tap \"RetryButton\"");
        // The retry is only granted once the video has been watched to its end, so the tap alone
        // changes nothing yet.
        WatchVideo();
        Play("wait 1");
    }
    static std::size_t Starts() { return Events("firebase", "level_start").size(); }
    /// The moves and seconds left, of whichever the challenge counts.
    static std::pair<int, float> Left() {
        GameContext& game = Game();
        // A challenge against both keeps its values in one component of its own, so that one is
        // asked first. Otherwise a moves challenge gives its moves and 0 seconds, and a timed one
        // 0 moves and its seconds.
        if (game.hasChallengeRemainingMovesAndTime()) {
            return {game.challengeRemainingMovesAndTime().Moves, game.challengeRemainingMovesAndTime().Time};
        }
        return {game.hasChallengeRemainingMoves() ? game.challengeRemainingMoves().Value : 0,
                game.hasChallengeRemainingTime() ? game.challengeRemainingTime().Value : 0};
    }
};

TEST_P(ChallengeReviveTest, AnAccidentStartsTheChallengeAgainAndARunOutGoesOnToTheEnd) {
    const ReviveCase& test = GetParam();
    LaunchToLevel();
    // No challenge is of this kind by itself here, so the first is turned into one with 4 moves
    // and 60 seconds, before the screen is opened and reads it.
    if (IsBoth()) {
        Challenge(test.challenge).ReplaceChallengeType(ChallengeTypes::MovesAndTime);
        Challenge(test.challenge).ReplaceChallengeMovesAndTime(4, 60);
    }
    OpenScreen();
    TapCell(test.challenge, "Available/UnlockButton");
    TapCell(test.challenge, "Unlocked/PlayButton");
    Play("wait 1");
    ASSERT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    // The full budget at the start, against which the budget after the first revive is measured.
    const auto [moves, seconds] = Left();

    // The lower pin first drops the grey balls into the cup, with every move spent and seconds to spare.
    SpendBoth(0, 50);
    Drive::Pull(*player, 2);
    // The moves are spent as well, yet the popup speaks of the accident: a ruined arena cannot be
    // saved by more moves, so that reason goes first.
    EXPECT_EQ(Popup(), "Oops! / Try again");
    // Counted again before each revive, as the difference tells a new start from going on: one
    // more here, none after the limit has run out.
    std::size_t starts = Starts();
    Revive();
    EXPECT_EQ(Starts(), starts + 1) << "the challenge starts again";
    EXPECT_EQ(Events("firebase", "level_start").back().Params.at("unlock_type"),
              platform::EventValue(std::string("rewarded")));
    EXPECT_EQ(Left().first, moves) << "the whole budget again";
    EXPECT_NEAR(Left().second, seconds, 0.5F);
    EXPECT_EQ(Outcome(), "open");
    EXPECT_EQ(PuzzleTest::Count(), std::make_pair(0, 4)) << "with all its balls";

    // The upper pin lays the coloured balls on the grey ones, and then the limit runs out.
    Drive::Pull(*player, 1);
    if (IsBoth()) {
        Play("wait 2");
        SpendBoth(0, 20);
        // The values set by hand do not end the level, so the fail is raised by hand too.
        Game().isLevelFailed(true);
    } else if (std::string_view(test.kind) == ChallengeTypes::Time) {
        // Lets the clock run out. A moves challenge needs no branch, as the pull above already
        // used up its budget.
        Play("wait 10");
    }
    EXPECT_EQ(Popup(), fmt::format("{} / {}", test.title, test.retry));
    starts = Starts();
    Revive();
    EXPECT_EQ(Starts(), starts) << "play goes on in the same arena";
    EXPECT_EQ(Outcome(), "open");
    // The coloured balls already lie on the grey ones from the pull before the revive. Had the
    // arena been built anew, this same pull would have been the accident again.
    Drive::Pull(*player, 2);
    player->Until(CompletePopup);
    EXPECT_EQ(Outcome(), "won");
    // Two fails and a win are reported for one challenge, as a revive does not take back the fail
    // before it.
    EXPECT_THAT(Reported("firebase", "level_end", {"result"}), ElementsAre("fail", "fail", "complete"));
}

// Each case uses another challenge: the second counts moves, the third time, and the first is
// changed by the test to count both.
INSTANTIATE_TEST_SUITE_P(Kinds, ChallengeReviveTest,
                         Values(ReviveCase{ChallengeTypes::Moves, 1, "Out of moves!", "More moves"},
                                ReviveCase{ChallengeTypes::Time, 2, "Time's up!", "More time"},
                                ReviveCase{ChallengeTypes::MovesAndTime, 0, "Out of moves!", "More moves"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ChallengeJourneyTest, ALongTwinStartedFromTheScreenShowsItsWholeWayDownAndThenFollowsTheBalls) {
    std::string twin = ReadFixture("Long");
    // Puts the option in front of the last closing brace, so it becomes the final member of the
    // level's outermost object. The 40 is the limit in seconds that is checked below.
    twin.insert(twin.rfind('}'), R"(, "ChallengeOption": {"ChallengeType": 0, "Value": 40})");
    // The name ties the twin to the challenge's own level, which is how it comes to be played in
    // its place.
    WriteFixture("ThreeMoves_Long", twin);
    // The delay of 2 gives the test time to catch the camera at the bottom, and the offset of 3 is
    // the distance below the cup used for the foot.
    Configure("Brevanor LongLevelConfig", R"({"OverviewDelay": 2, "OverviewStartCameraOffset": 3})");
    Configure("Brevanor ChallengeConfig", R"({"RemoteUnlockLevels": "1,1,1", "RemoteCosts": "0,0,0"})");
    StoreProgress(2, 2);
    LaunchToLevel();
    OpenScreen();
    TapCell(0, "Available/UnlockButton");
    TapCell(0, "Unlocked/PlayButton");
    // Polled rather than waited for, as a fixed pause could miss the start of the camera's way,
    // which the next checks depend on.
    ASSERT_TRUE(player->RunUntil([] { return IsLevelType(Game(), LevelTypes::Challenge); }, 2));
    EXPECT_TRUE(Level().isLongLevel) << "the twin is played in the challenge's place";
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.028F);
    EXPECT_GT(Game().challengeRemainingTime().Value, 39) << "under the twin's own limit";

    const float foot = Level().Basket.y - 3;
    // An exact match works because the camera rests at the foot for a while. A mere passing could
    // fall between two frames.
    ASSERT_TRUE(player->RunUntil([&] { return CameraPosition().y == foot; }, 2)) << "the way down is shown";
    ASSERT_TRUE(player->RunUntil([] { return Game().levelOverviewStart().Value; }, 1));
    const LineData& first = Level().Sticks.front();
    // The last point of the first pin is its ring. It has to come within one half of the window,
    // so that a player could reach it when play begins.
    ASSERT_TRUE(player->RunUntil(
        [&] {
            const engine::Vec2 ring = Drive::WindowPoint(first.Points.back());
            return ring.y > 0 && ring.y < engine::Screen::Size().y / 2;
        },
        2))
        << "the camera comes back up to the first pin";
    Drive::Solve(*player);
    player->Until(CompletePopup);
    // Winning alone would not show that the camera moved again. It has to be back near the cup,
    // after having been up at the first pin.
    EXPECT_LT(CameraPosition().y, Level().Basket.y + 1) << "and follows the balls down to the cup";
}

TEST_F(ChallengeJourneyTest, RetriesSpendLivesUntilTheStoreGivesOneForAVideo) {
    Configure("Brevanor ChallengeConfig", R"({"RemoteUnlockLevels": "1,1,1", "RemoteCosts": "0,0,0"})");
    StoreProgress(2, 2);
    LaunchToLevel();
    // A single life, so that the first retry uses up the last one.
    Game().ReplaceLife(1);
    Challenge(0).ReplaceChallengeState(ChallengeState::Failed);
    // Today's date, as a fail of an earlier day could be offered free and would not touch the
    // lives.
    Challenge(0).ReplaceChallengeFailDateTime(LocalToday());
    OpenScreen();
    TapCell(0, "Failed/RetryButton");
    Play("wait 1");
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    EXPECT_EQ(Game().life().Value, 0);
    // Given up, and tried again without a life: the store offers one.
    Play("tap \"CancelButton\"");
    player->Until(Screen);
    Play("wait 1");
    TapCell(0, "Failed/RetryButton");
    player->Until("LifeStorePopupView");
    // The tap led to the store and nothing else: the player is still on the normal road.
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
    Play("wait 1 \n tap \"LifeStorePopupView/GetButton\"");
    WatchVideo();
    // The video gives the life but does not start the challenge, so the store is closed and the
    // retry tapped again, which takes the balance back to 0.
    EXPECT_EQ(Game().life().Value, 1);
    Play("back \n gone \"LifeStorePopupView\" \n wait 0.5");
    TapCell(0, "Failed/RetryButton");
    Play("wait 1");
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    EXPECT_EQ(Game().life().Value, 0);
}

TEST_F(ChallengeJourneyTest, AQuitOrAKillInAChallengeOrOnItsPopupsLeavesThePlayerOnTheNormalRoad) {
    Configure("Brevanor ChallengeConfig", R"({"RemoteUnlockLevels": "1,1,1", "RemoteCosts": "0,0,0"})");
    StoreProgress(2, 2);
    // A point at which the run is cut off: how to get there from a started challenge, and how the
    // challenge's result must begin after the next launch.
    struct Moment {
        std::string name;
        std::function<void()> reach;
        std::string result;
    };
    // The first pull leaves the challenge open, so it is still merely unlocked with state 2. The
    // fail has state 3 with only the first digit of its date compared, and the win has state 4
    // with its score left open.
    const std::vector<Moment> moments = {
        {"in play", [this] { Drive::Pull(*player, 1); }, "2 0 -"},
        {"on the fail popup",
         [this] {
             Drive::Pull(*player, 2);
             player->Until(FailPopup);
         },
         "3 0 2"},
        {"on the complete popup",
         [this] {
             Drive::Solve(*player);
             player->Until(CompletePopup);
         },
         "4 "},
    };
    for (const Moment& moment : moments) {
        // A quit lets the game finish in order and a kill does not, so both have to leave the same
        // result. With three moments that makes six rounds.
        for (const bool isKill : {false, true}) {
            SCOPED_TRACE(moment.name + (isKill ? ", killed" : ", quit"));
            LaunchToLevel();
            // The round before may have left it failed or completed, so every round sets the same
            // starting state.
            Challenge(0).ReplaceChallengeState(ChallengeState::Unlocked);
            Start(0);
            moment.reach();
            isKill ? Kill() : Quit();
            LaunchToLevel();
            EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
            // The progress stored at the top is unchanged in every round, so a win in a challenge
            // is not counted as a normal level.
            EXPECT_EQ(LevelService::CompletedLevels(), 2);
            EXPECT_THAT(Result(0), StartsWith(moment.result));
            // Ends the run that was launched only for looking, so that the next round can launch
            // its own.
            Quit();
        }
    }
}

} // namespace
} // namespace Tolvane
