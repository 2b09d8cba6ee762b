// The buttons around the challenges screen: the main menu's offer of the next challenge, and the give-up.
#include "challenges/ChallengePlayTest.h"
#include "challenges/CurrentChallenge.h"
#include "engine/canvas/Image.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

using namespace testing;

// Works on the main menu's button by setting the states of the challenges directly and then
// reading the whole button as one line of text. Look gives that line, Refresh makes the button
// choose its challenge again, and Fail sets a state together with the day it depends on.
class ChallengeButtonsTest : public ChallengePlayTest {
protected:
    ChallengeButtonsTest() {
        // Each list has one entry per challenge in order, so the first opens at level 5, costs 20
        // and pays 30, while the second pays 40.
        Configure("Brevanor ChallengeConfig",
                  R"({"HardChallengesEnabled": true, "EnableChallengeFreeRetry": true,
            "RemoteUnlockLevels": "5,5,5", "RemoteCosts": "20,20,20", "RemoteRewards": "30,40,50"})");
    }

    /// The shown parts of the main menu's challenge button, with their texts.
    static std::string Look() {
        std::string look;
        // The order of this list is the order of the expected texts, so a new part must be put in
        // the same place in both.
        for (const char* part : {"LevelLabel", "NewChallengeLabel", "FailedLabel", "CoinParent", "Reach",
                                 "CoinParentOnButton", "PlayButton", "RetryParent", "RetryRewardedVideo",
                                 "RetryForFree", "Locked", "Unlocked", "Smiley"}) {
            const std::string path = std::string("ChallengeButton/") + part;
            // A hidden part is left out, so comparing the whole line also proves that nothing else
            // is shown.
            if (const engine::GameObject* shown = Drive::FindShown(path)) {
                const auto* label = shown->GetComponentInChildren<UiLabel>();
                // A part without a label, or with an empty one, adds its bare name, as "Locked"
                // does.
                const std::string text = label ? label->Text() : "";
                look += (look.empty() ? "" : ", ") + std::string(part) + (text.empty() ? "" : " " + text);
            }
        }
        return look;
    }
    /// Dresses the button afresh, as a change of tab would.
    void Refresh() {
        // Written even when the difficulty is Normal already, since it is the replacing that makes
        // the button look again for its challenge.
        Game().ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
        Play("wait 0.1");
    }
    // The day matters as much as the state: 0 is a fail of today, which waits behind playable
    // challenges, and 1 is yesterday's, which comes first.
    static void Fail(int index, int daysAgo) {
        Challenge(index).ReplaceChallengeState(ChallengeState::Failed);
        Challenge(index).ReplaceChallengeFailDateTime(LocalToday() - engine::TimeSpan::FromDays(daysAgo));
    }
    // Starts of normal levels are reported under the same event, so they are told apart by their
    // progression.
    static int ChallengeStarts() {
        return static_cast<int>(
            std::ranges::count(Reported("firebase", "level_start", {"progression"}), "Challenge"));
    }
};

TEST_F(ChallengeButtonsTest, TheMenuOffersTheChallengeToPlayNextDressedByItsState) {
    LaunchToMenu();
    EXPECT_EQ(Look(), "LevelLabel Challenge 1, Reach Reach level 5, Locked") << "locked, and not new";
    Quit();

    StoreProgress(5, 5);
    LaunchToMenu();
    // One coin short of the cost of 20, so the price shows while the button still has its inactive
    // colour.
    Game().ReplaceCurrency(19);
    Play("wait 0.1");
    EXPECT_EQ(Look(), "LevelLabel Challenge 1, NewChallengeLabel New!, CoinParentOnButton 20, Locked");
    const auto& action = Drive::FindShown("ChallengeButton/Action")->RequireComponent<engine::Image>();
    // Taken while the balance is too low, as there is no other measure here of what inactive looks
    // like.
    const engine::Color inactive = action.GetColor();
    Game().ReplaceCurrency(20);
    Play("wait 0.1");
    EXPECT_NE(action.GetColor(), inactive) << "the balance covers it now";

    Challenge(0).ReplaceChallengeState(ChallengeState::Unlocked);
    Refresh();
    EXPECT_EQ(Look(), "LevelLabel Challenge 1, CoinParent 30, PlayButton Play, Unlocked");

    // A fail of today waits behind what can be played; with lives on, a life retries it.
    Challenge(0).ReplaceChallengeState(ChallengeState::Completed);
    // With the first and third completed, the failed second is the only one left to offer.
    Challenge(2).ReplaceChallengeState(ChallengeState::Completed);
    Fail(1, 0);
    Refresh();
    EXPECT_EQ(Look(),
              "LevelLabel Challenge 2, FailedLabel Failed, CoinParent 40, RetryParent Replay, Smiley");
    // As soon as another challenge can be bought, it takes the place of today's fail.
    Challenge(2).ReplaceChallengeState(ChallengeState::Available);
    Refresh();
    EXPECT_THAT(Look(), StartsWith("LevelLabel Challenge 3, NewChallengeLabel"));
    // A fail of an earlier day comes first, and without lives it is retried free.
    Fail(1, 1);
    // The lives setting is changed between two runs, and the fail set just before is found again
    // from the store after the launch.
    Quit();
    Configure("Brevanor ChallengeConfig", R"({"LivesEnabled": false, "RemoteUnlockLevels": "5,5,5",
        "RemoteCosts": "20,20,20", "RemoteRewards": "30,40,50"})");
    LaunchToMenu();
    EXPECT_EQ(Look(),
              "LevelLabel Challenge 2, FailedLabel Failed, CoinParent 40, RetryForFree Free retry, Smiley");
    // Moved back to today, the same fail costs a video, as there are no lives to pay with. The
    // third has to be completed again, or it would be offered instead.
    Fail(1, 0);
    Challenge(2).ReplaceChallengeState(ChallengeState::Completed);
    Refresh();
    EXPECT_EQ(Look(),
              "LevelLabel Challenge 2, FailedLabel Failed, CoinParent 40, RetryRewardedVideo Replay, Smiley");
}

TEST_F(ChallengeButtonsTest, ATapUnlocksStartsOnceOrRetriesForALife) {
    StoreProgress(5, 5);
    LaunchToMenu();
    // The unlock costs 20, so 25 leaves the 5 that is checked below.
    Game().ReplaceCurrency(25);
    Play("wait 0.1 \n tap \"ChallengeButton\" \n wait 0.2");
    EXPECT_EQ(Challenge(0).challengeState().Value, ChallengeState::Unlocked);
    EXPECT_EQ(Game().currency().Value, 5);
    EXPECT_THAT(Look(), HasSubstr("PlayButton"));
    EXPECT_TRUE(Game().hasChallengeGroupUsedButton()) << "the unlock came from the main interface";

    // The second tap comes before the level has taken over the screen, and must not start the
    // challenge a second time.
    DoubleTap("ChallengeButton");
    Play("wait 1");
    EXPECT_EQ(ChallengeStarts(), 1);
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    Quit();

    LaunchToMenu();
    Game().ReplaceLife(0);
    Fail(0, 0);
    // The other two are completed so that the button offers the failed one.
    Challenge(1).ReplaceChallengeState(ChallengeState::Completed);
    Challenge(2).ReplaceChallengeState(ChallengeState::Completed);
    Refresh();
    Play("tap \"ChallengeButton\" \n until \"LifeStorePopupView\"");
    // Opening the store takes nothing, and no challenge starts without a life.
    EXPECT_EQ(Game().life().Value, 0);
    // Two lives make a double spending visible: one retry leaves 1, two would leave 0.
    Game().ReplaceLife(2);
    Play("back \n gone \"LifeStorePopupView\"");
    DoubleTap("ChallengeButton");
    Play("wait 1");
    EXPECT_EQ(Game().life().Value, 1) << "the second tap finds the fade up and spends nothing";
    EXPECT_EQ(Events("firebase", "level_start").back().Params.at("unlock_type"),
              platform::EventValue(std::string()));
}

TEST_F(ChallengeButtonsTest, AnOfferThatCannotBeHadShakesAtATapAndChangesNothing) {
    LaunchToMenu();
    // The swing has to be wide enough to see and then come to rest where it began, so a shake that
    // leaves the button displaced fails as well.
    Swing swing = TapAndWatch("ChallengeButton");
    EXPECT_GT(swing.Widest, 3) << "out of reach";
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(Challenge(0).challengeState().Value, ChallengeState::Unavailable);
    Quit();

    StoreProgress(5, 5);
    LaunchToMenu();
    // One coin below the cost. The state stays Available and the balance 19, so the refused tap
    // neither unlocks nor takes part of the price.
    Game().ReplaceCurrency(19);
    Play("wait 0.1");
    swing = TapAndWatch("ChallengeButton");
    EXPECT_GT(swing.Widest, 3) << "too dear";
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(Challenge(0).challengeState().Value, ChallengeState::Available);
    EXPECT_EQ(Game().currency().Value, 19);
}

TEST_F(ChallengeButtonsTest, GivingUpCountsAsAFailOfTodayAndLeadsBackToTheScreen) {
    LaunchToLevel();
    Start(0);
    Play("wait 0.5 \n tap \"CancelButton\"");
    player->Until(Screen);
    // The line holds the state, the score and the day of the fail. A failed challenge has state 3,
    // and no score was reached.
    EXPECT_EQ(Result(0), fmt::format("3 0 {}", Today()));
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_THAT(Reported("firebase", "level_end", {"result"}), IsEmpty()) << "no fail is reported";
    // Clears the challenges screen, so that the next challenge starts from the level again.
    ModalService::Instance().CloseAllScreens();

    // A completed challenge that is replayed and given up stays completed.
    Challenge(1).ReplaceChallengeState(ChallengeState::Completed);
    Start(1);
    Play("wait 0.5 \n tap \"CancelButton\"");
    player->Until(Screen);
    // State 4 is the completed one set above, and the dash means that no day of a fail was noted,
    // so no retry is asked for.
    EXPECT_EQ(Result(1), "4 0 -");
}

} // namespace
} // namespace Tolvane
