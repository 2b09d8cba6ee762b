// The main road: play, win or fail, popup, coins, next level, quit, come back.
#include "levels/FlowTest.h"

#include <set>

namespace Tolvane {
namespace {

using namespace testing;

class LevelJourneyTest : public FlowTest {
protected:
    // Covers the current run only: each launch starts with an empty list, which the tests that
    // launch more than once rely on.
    static Lines Ends() { return Reported("firebase", "level_end", {"level", "result"}); }
    static Lines Starts() { return Reported("firebase", "level_start", {"level", "previous_result"}); }
    // The default of -1 tells a counter that was never stored from one that stands at 0.
    static int Total(const std::string& name) { return Prefs().GetInt("Brevanor." + name, -1); }
    static bool IsHandShown() { return Game().hasBrevanorTutorialDrag(); }
};

// `level` counts from 0 and the label from 1. The loop wins four levels and compares screen,
// stored values and receipts at each step; a second launch then has to find the same from files.
TEST_F(LevelJourneyTest, EachWinPaysWhatItsPopupShowsAndTheNextStartFindsItAll) {
    UseDataFolder();
    LaunchToLevel();
    int coins = 0;
    Lines receipts;
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Drive::TextOf("LevelText"), fmt::format("Level {}", level + 1));
        Win();
        player->Wait(2);
        const int shown = std::stoi(Drive::TextOf("BonusCurrency"));
        EXPECT_THAT(shown, AllOf(Ge(20), Le(40)));
        EXPECT_EQ(Drive::IsShown("BonusButton"), level == 3);
        // While the popup is open, the stored coins are ahead of the ones in play: with 25 shown
        // on the first win, the currency is still 0 but Saved gives "1 1 25". GoOn brings the two
        // together.
        EXPECT_EQ(Game().currency().Value, coins);
        EXPECT_EQ(Saved(), fmt::format("{0} {0} {1}", level + 1, coins + shown));

        GoOn();
        coins += shown;
        receipts.push_back(fmt::format("{} {} lvl_{} SoftCurrency", shown, coins, level));
        EXPECT_EQ(Saved(), fmt::format("{0} {0} {1}", level + 1, coins));
        EXPECT_EQ(Drive::TextOf("Coins"), std::to_string(coins));
    }
    EXPECT_EQ(Receipts(), receipts);
    EXPECT_THAT(Ends(), ElementsAre("1 complete", "2 complete", "3 complete", "4 complete"));
    Quit();

    // Empties the preferences held in memory, so that the second launch can only find its progress
    // in the data folder.
    stored.clear();
    LaunchToLevel();
    EXPECT_EQ(Drive::TextOf("LevelText"), "Level 5");
    EXPECT_EQ(Drive::TextOf("Coins"), std::to_string(coins));
    Win();
    // The first run starts levels 1 to 5 and completes four. The second starts level 5 again and
    // completes it, which makes 6 starts and 5 completes, while the first-session counters stay at
    // 5 and 4.
    EXPECT_EQ(Total("Level.TotalLevels"), 6);
    EXPECT_EQ(Total("TotalLevelStart"), 6);
    EXPECT_EQ(Total("TotalLevelStartsFirstSession"), 5);
    EXPECT_EQ(Total("TotalLevelCompletes"), 5);
    EXPECT_EQ(Total("TotalLevelCompletesFirstSession"), 4);
    EXPECT_EQ(Total("TotalLevelRetries"), 0);
}

// Wins level 1 at the first try to learn its coins, then begins a new game and wins the same level
// after a restart, a fail and a kill. The coins must be equal.
TEST_F(LevelJourneyTest, FailsAndRestartsAreRecordedUntilTheNextLevelAndDoNotChangeItsCoins) {
    LaunchToLevel();
    Win();
    // Has to be read before GoOn, which removes the value, as the end of this test checks.
    const int coinsAtFirstTry = Game().levelEndCurrency().Value;
    Kill();

    // Forgets the won level, so that the next launch is at level 1 again.
    stored.clear();
    LaunchToLevel();
    Play("pull 1 \n tap \"RestartButton\" \n wait 1");
    Lose();
    Play("back \n wait 1");
    EXPECT_TRUE(Drive::IsShown(FailPopup));
    GoOn();
    EXPECT_THAT(Ends(), ElementsAre("1 retry", "1 fail"));
    EXPECT_THAT(Starts(), ElementsAre("1 app_start", "1 retry", "1 fail"));
    // The restart and the way on from the fail popup count as one retry each.
    EXPECT_EQ(Total("TotalLevelRetries"), 2);
    Kill();

    LaunchToLevel();
    // This launch keeps `stored`, so the record of the tries before the kill is still there.
    // Moving on to the next level sets it back.
    EXPECT_THAT(Record(), FieldsAre(1, Gt(0), 1, false, false));
    Win();
    EXPECT_EQ(Game().levelEndCurrency().Value, coinsAtFirstTry);
    GoOn();
    EXPECT_THAT(Record(), FieldsAre(0, Lt(1.5F), 0, false, false));
    EXPECT_FALSE(Game().hasLevelEndCurrency());
}

TEST_F(LevelJourneyTest, RestartDoesNothingOnceTheLevelHasEnded) {
    LaunchToLevel();
    // Sets the flag directly, so that the tap on restart comes before the fail popup is up. A
    // restart that still worked would add "1 retry" to the ends.
    Game().isLevelFailed(true);
    player->Tap("RestartButton");
    player->Until(FailPopup);
    EXPECT_THAT(Ends(), ElementsAre("1 fail"));
}

// Two completed levels more than three would be needed for nothing here: progress 4 simply means
// that "Level 5" is played, hence the 5 in the events. The first video is closed early and must
// give nothing; the second is watched to its end.
TEST_F(LevelJourneyTest, AHintNeedsTheWholeVideoAndLastsUntilItsLevelIsLeft) {
    StoreProgress(4, 4);
    LaunchToLevel();
    EXPECT_FALSE(IsHandShown());
    Lose();
    player->Tap("HintNextLevelButton");
    CloseVideo();
    EXPECT_FALSE(Game().hasLevelHint());

    Play("wait 2 \n tap \"HintNextLevelButton\"");
    WatchVideo();
    player->Gone(FailPopup);
    EXPECT_TRUE(IsHandShown());
    EXPECT_TRUE(Record().Hint);
    EXPECT_THAT(Starts(), ElementsAre("5 app_start", "5 hint"));
    Kill();

    LaunchToLevel();
    player->Until("HintButton");
    EXPECT_TRUE(IsHandShown());
    // The button is shown but takes no tap, since this level's hint is already there after the
    // relaunch.
    EXPECT_FALSE(Drive::FindTappable("HintButton"));
    Win();
    GoOn();
    EXPECT_FALSE(IsHandShown());
    // The stored key has to go as well as the hand, or a later launch could bring the hint back on
    // another level.
    EXPECT_FALSE(Prefs().HasKey("Game.Level.Hint"));
}

// On the first attempt the button is not even shown; one restart brings it. Hint and skip are then
// bought one after the other on the same level.
TEST_F(LevelJourneyTest, TheBarSellsAHintAndASkipFromTheSecondAttemptOn) {
    UseFixedReward();
    StoreProgress(4, 4);
    LaunchToLevel();
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown("HintButton"));
    Play("tap \"RestartButton\" \n tap \"HintButton\"");
    WatchVideo();
    EXPECT_TRUE(IsHandShown());

    Play("wait 2 \n tap \"SkipButton\"");
    WatchVideo();
    GoOn();
    // Taking the hint from the bar ends no attempt, so only the restart and the skip are listed.
    // The skipped level still pays the fixed 25 coins.
    EXPECT_THAT(Ends(), ElementsAre("5 retry", "5 skip"));
    EXPECT_EQ(Saved(), "5 5 25");

    Play("tap \"RestartButton\" \n wait 1");
    // A hint button that takes taps shows that the hint bought on the level before was not carried
    // over.
    EXPECT_TRUE(Drive::FindTappable("HintButton"));
    EXPECT_TRUE(Drive::FindTappable("SkipButton"));
}

// The bar comes with the second attempt, so the skip is bought from the fail popup of the first.
// The restart on level 2 then brings up the bar, and the purchase must not be applied there again.
TEST_F(LevelJourneyTest, ASkipBoughtBeforeTheBarExistsSkipsThatLevelAndNoOther) {
    Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 1})");
    LaunchToLevel();
    Lose();
    player->Tap("SkipNextLevelButton");
    WatchVideo();
    player->Until(CompletePopup);
    GoOn();
    Play("tap \"RestartButton\" \n until \"SkipButton\" \n wait 3");
    EXPECT_THAT(Ends(), ElementsAre("1 fail", "1 skip", "2 retry"));
    // Three seconds after the bar has appeared, level 2 is still being played, neither won nor
    // skipped.
    EXPECT_EQ(Outcome(), "open");
}

TEST_F(LevelJourneyTest, TheFadingBarSellsNothingOnAWonLevel) {
    for (const char* button : {"HintButton", "SkipButton"}) {
        StoreProgress(4, 4);
        LaunchToLevel();
        Play("tap \"RestartButton\" \n wait 1");
        // Marks the level as won without playing it, so that the tap comes while the bar's buttons
        // can still be found.
        Game().isLevelComplete(true);
        player->Tap(button);
        player->Wait(0.5F);
        EXPECT_FALSE(Drive::IsShown("RewardedPlaceholder")) << button;
        EXPECT_THAT(Ends(), ElementsAre("5 retry", "5 complete"));
        Kill();
    }
}

TEST_F(LevelJourneyTest, TheNextStartFindsTheLevelAndItsCoinsTogetherWhereverTheGameStopped) {
    // A phone kills an app in the background without warning, so a kill must leave what a quit leaves.
    struct Stage {
        const char* Script;
        const char* Resumes;
    };
    // Every run starts at progress 2 with 100 coins. An unfinished or failed level leaves "2 2
    // 100"; a win adds 25 as soon as it is there, popup or not, for "3 3 125"; a bonus video that
    // was watched makes it 75, for "3 3 175". A video that is merely open adds nothing yet.
    const Stage stages[] = {
        {"pull 1", "2 2 100"},
        {"pull 2 \n until \"HintNextLevelButton\"", "2 2 100"},
        {"solve \n wait 0.2", "3 3 125"},
        {"solve \n until \"BonusButton\"", "3 3 125"},
        {"solve \n until \"BonusButton\" \n pause", "3 3 125"},
        {"solve \n tap \"BonusButton\" \n until \"RewardedPlaceholder\"", "3 3 125"},
        {"solve \n tap \"BonusButton\" \n until \"RewardedPlaceholder\" \n pause", "3 3 125"},
        {"solve \n tap \"BonusButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 0.2", "3 3 175"},
        {"solve \n tap \"BonusButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n pause", "3 3 175"},
        {"clock 999 \n solve \n tap \"ContinueButton\"", "3 3 125"},
        {"clock 999 \n solve \n tap \"ContinueButton\" \n until \"InterstitialPlaceholder\"", "3 3 125"},
        {"clock 999 \n solve \n tap \"ContinueButton\" \n until \"InterstitialPlaceholder\" \n pause",
         "3 3 125"},
        {"solve \n tap \"ContinueButton\" \n wait 0.1", "3 3 125"},
        {"solve \n tap \"ContinueButton\" \n wait 0.1 \n pause", "3 3 125"}};

    UseFixedReward();
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 1})");
    for (const Stage& stage : stages) {
        // Each script runs twice, once to a quit and once to a kill, and both must resume with the
        // same values.
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(fmt::format("{} \n {}", stage.Script, isKilled ? "kill" : "quit"));
            // Replaces everything that the run before left, so that no stage builds on another's
            // progress.
            stored = {{"Game.Currency", std::int64_t{100}}};
            StoreProgress(2, 2);
            LaunchToLevel();
            Play(stage.Script);
            isKilled ? Kill() : Quit();

            LaunchToLevel();
            EXPECT_EQ(Saved(), stage.Resumes);
            EXPECT_EQ(LevelService::CurrentLevel(), LevelService::CompletedLevels());
            // The counter on the screen must agree with the stored currency, not only the stored
            // values with each other.
            EXPECT_EQ(Drive::TextOf("Coins"), std::to_string(Prefs().GetInt("Game.Currency")));
            Kill();
        }
    }
}

TEST_F(LevelJourneyTest, AQuickSecondTapNeverClicksTheAdThatTheFirstOpened) {
    // Restart, Try again on the fail popup and Continue on the win popup each open an interstitial.
    struct Case {
        const char* Before;
        const char* Button;
    };
    const Case cases[] = {{"wait 2", "RestartButton"},
                          {"pull 2 \n until \"ContinueButton\" \n wait 2", "ContinueButton"},
                          {"solve \n until \"ContinueButton\" \n wait 2", "ContinueButton"}};
    using Kind = platform::WindowEvent::Kind;
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 1})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Button);
        StoreProgress(2, 2);
        LaunchToLevel();
        // Moves the clock far ahead, as the interstitial is expected on the very next tap.
        player->MoveClock(999);
        Play(test.Before);
        // The place is taken before the ad opens, because the later taps aim at where the button
        // was, whatever lies there by then.
        const engine::Vec2 button = Drive::WindowRect(player->Until(test.Button)).Center();
        player->TapAt(button);
        player->Until("InterstitialPlaceholder");

        // At once, a little later, and a press that the ad's first moment saw but that lifts after it.
        player->TapAt(button);
        Play("wait 0.2");
        player->TapAt(button);
        player->Send({.Type = Kind::PointerDown, .X = button.x, .Y = button.y});
        Play("wait 0.5");
        player->Send({.Type = Kind::PointerUp, .X = button.x, .Y = button.y});
        Play("wait 0.1");
        EXPECT_THAT(Events("firebase", "ad_clicked"), IsEmpty());
        EXPECT_TRUE(Drive::IsShown("InterstitialPlaceholder"));

        // The counterpart to the check above: a later tap on the picture does count, exactly once,
        // so the empty list before was not due to an ad that takes no taps.
        player->TapAt(Drive::WindowRect(player->Until("InterstitialPlaceholder/Picture")).Center());
        Play("wait 0.1");
        EXPECT_THAT(Events("firebase", "ad_clicked"), SizeIs(1));
        Kill();
    }
}

// Win has already stored the level and its coins, so Continue must leave the stored values as they
// are in every frame.
TEST_F(LevelJourneyTest, NoFrameAroundContinueStoresHalfAStep) {
    UseFixedReward();
    LaunchToLevel();
    Win();
    player->Wait(3);
    const engine::Vec2 point = Drive::WindowRect(player->Until("ContinueButton")).Center();
    using Kind = platform::WindowEvent::Kind;
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        player->Send({.Type = kind, .X = point.x, .Y = point.y});
    }
    // A set keeps each distinct state once. Any state in between, such as a level without its
    // coins, would remain as a second element, even if it lasted a single frame.
    std::set<std::string> seen{Saved()};
    for (int frame = 0; frame < 60; ++frame) {
        player->Frame();
        seen.insert(Saved());
    }
    EXPECT_THAT(seen, ElementsAre("1 1 25"));
}

// With six levels, 0.34 of them is 2.04, so files 0 and 1 drop out and 2 to 5 repeat. Progress 5
// starts on the last file, played for the first time.
TEST_F(LevelJourneyTest, AfterTheLastLevelTheUpperOnesRepeatInTheSameOrderOnEveryRun) {
    UseLevels(Lines(6, "TwoPins"));
    Configure("Brevanor LevelConfig",
              R"({"RemovedLowerLevels": 0.34, "ShuffleGroups": 1, "MinLevelForAds": 99,
                  "RatePopupLevelStart": 99})");
    StoreProgress(5, 5);
    LaunchToLevel();
    std::vector<int> files;
    for (int level = 5; level < 11; ++level) {
        files.push_back(LevelService::CurrentLevel());
        EXPECT_EQ(Game().isLevelReused(), level > 5);
        Win();
        GoOn();
    }
    EXPECT_EQ(Drive::TextOf("LevelText"), "Level 12");
    // `files[0]` is the last level's first play, the next four are one full round in shuffled
    // order, and `files[5]` already belongs to the second round, so it is left out here.
    EXPECT_THAT(std::span(files).subspan(1, 4), UnorderedElementsAre(2, 3, 4, 5));
    // Reported twice in the six wins: once when the last new level is done, and once when the
    // repeated round is.
    EXPECT_THAT(Reported("facebook", "level_all_complete", {"reused"}), ElementsAre("False", "True"));
    Quit();

    // Now with another seed, and with a quit on every complete popup.
    options.Seed = 77;
    StoreProgress(5, 5);
    // Quits without GoOn, so each launch relies on the win having stored the step to the next
    // level. The files must still come in the order noted in the first run.
    for (const int file : files) {
        LaunchToLevel();
        EXPECT_EQ(LevelService::CurrentLevel(), file);
        EXPECT_EQ(LevelService::HighestLevel(), 5);
        Win();
        Quit();
    }
}

// Each way puts something else between two levels: nothing, an ad, the rating popup or the store's
// placeholder. An empty second entry means that there is nothing to close.
TEST_F(LevelJourneyTest, ADoubleTapGoesOnOneLevelOnEveryWayOn) {
    const std::pair<const char*, const char*> ways[] = {
        {"{}", ""},
        {R"({"MinLevelForAds": 1})", "InterstitialPlaceholder/ContinueButton"},
        {R"({"RatePopupLevelStart": 1})", "AppRatingPopup/BackButton"},
        {R"({"RatePopupLevelStart": 1, "OnlyNativeRatePopup": true})", "StorePlaceholder/CloseButton"}};

    UseFixedReward();
    for (const auto& [config, closeButton] : ways) {
        SCOPED_TRACE(config);
        // Replaces the keys of the way before, so that the ad setting, for example, does not carry
        // over into the rating cases.
        Configure("Brevanor LevelConfig", config);
        stored.clear();
        LaunchToLevel();
        player->MoveClock(999);
        Win();
        DoubleTap("ContinueButton");
        if (*closeButton) {
            player->Tap(closeButton);
        }
        player->Wait(2);
        // A second tap that counted would show up as another level or another 25 coins.
        EXPECT_EQ(Saved(), "1 1 25");

        // The popup comes from its pool, and must work again.
        Contexts::sharedInstance().app.isAppRated(true);
        Win();
        GoOn();
        EXPECT_EQ(Saved(), "2 2 50");
        Quit();
    }
}

} // namespace
} // namespace Tolvane
