// Ads as a player meets them between and during levels.
#include "engine/scene/Scene.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "ui/widgets/Pressable.h"

namespace Tolvane {
namespace {

using namespace testing;

// Plays levels through scripted taps and checks when interstitials, rewarded videos and the bottom
// banner appear. The constructor switches picture puzzles and level rewards off before a test
// starts playing. WinLevels turns a run of levels into the list of those an interstitial followed,
// so a test states the whole schedule at once. Configuration overrides go in before the launch,
// while the mode of the ad SDK can also change in the middle of a level.
class AdsJourneyTest : public GameTest {
protected:
    AdsJourneyTest() {
        TurnPicturePuzzlesOff();
        TurnLevelRewardsOff();
    }

    static int HighestLevelNumber() { return Contexts::sharedInstance().game.highestLevel().Value + 1; }

    /// Wins levels that each take that long, and returns the numbers of those that an interstitial followed.
    std::vector<int> WinLevels(int count, double secondsEach) {
        std::vector<int> followedByAd;
        for (int i = 0; i < count; ++i) {
            // Read before the win, which raises it by one; read afterwards, the list would name
            // the following level.
            const int level = HighestLevelNumber();
            player->MoveClock(secondsEach);
            Play("solve \n wait 3");
            if (Drive::IsShown("ChestsPopup")) {
                // The first chest opens for a tap; the popup then leads on to the level's own.
                Play("tap \"Content0\" \n wait 1 \n tap \"ContinueButton\" \n until \"Brevanor "
                     "LevelCompletePopup\"");
            }
            Play("tap \"ContinueButton\" \n wait 1");
            if (Drive::IsShown("InterstitialPlaceholder")) {
                followedByAd.push_back(level);
                Play("tap \"InterstitialPlaceholder/ContinueButton\" \n wait 1");
            }
            EXPECT_EQ(HighestLevelNumber(), level + 1);
        }
        return followedByAd;
    }

    void ExpectBannerClearOfControls() {
        const engine::Rect banner = Drive::WindowRect(player->Until("BannerPlaceholder/Strip"));
        const auto controls = engine::Scene::Current().FindComponents<Pressable>();
        // Without a single control the loop below would pass having compared nothing.
        EXPECT_THAT(controls, Not(IsEmpty()));
        for (const Pressable* control : controls) {
            // Y grows downwards, so a control's lower edge may reach the banner's upper edge plus
            // half a unit for rounding: with the banner at 700, 700.5 passes and 701 fails.
            EXPECT_LE(Drive::WindowRect(control->gameObject()).Max.y, banner.Min.y + 0.5F)
                << control->gameObject().Name();
        }
    }
};

TEST_F(AdsJourneyTest, InterstitialsWaitForTheirLevelAndThenForTheAdFreeSeconds) {
    LaunchToLevel();
    // With 90 ad-free seconds as designed, the ad after level 8 leaves only 50 seconds by level 9
    // and 100 by level 10, which is due again; level 11 is back at 50.
    EXPECT_THAT(WinLevels(11, 50), ElementsAre(8, 10));
}

TEST_F(AdsJourneyTest, AFastPlayerMeetsAnInterstitialWhenTheSkipsAreUsedUp) {
    // The clock cannot bring an ad here, as no time is added between levels. Two skips cover
    // levels 1 and 2, level 3 gets the ad, and level 4 starts on fresh skips.
    Configure("App Config", R"({"AdFreeSkips": 2, "FirstAdFreeSeconds": 1000})");
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 1})");
    LaunchToLevel();
    EXPECT_THAT(WinLevels(4, 0), ElementsAre(3));
}

TEST_F(AdsJourneyTest, ALevelIsSkippedOnlyForAVideoThatWasWatchedToItsEnd) {
    LaunchToLevel();
    GameContext& game = Contexts::sharedInstance().game;
    WinLevels(3, 0);
    // Help is offered from the second attempt on.
    player->Tap("RestartButton");
    Play("tap \"SkipButton\" \n tap \"RewardedPlaceholder/CloseButton\" \n wait 2");
    EXPECT_FALSE(game.isLevelComplete());

    platform::Platform::Current().SetMode("ads", platform::SdkMode::Fails);
    Play("tap \"SkipButton\" \n tap \"NoAdsPopup/OkButton\"");
    EXPECT_FALSE(game.isLevelComplete());

    platform::Platform::Current().SetMode("ads", platform::SdkMode::Works);
    Play("wait 5 \n tap \"SkipButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 2");
    EXPECT_TRUE(game.isLevelComplete());
}

TEST_F(AdsJourneyTest, LevelsGoOnWithoutTheAdNetwork) {
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 1})");
    for (const platform::SdkMode mode : {platform::SdkMode::Fails, platform::SdkMode::Silent}) {
        options.Platform.SdkModes = {{"ads", mode}};
        LaunchToLevel();
        // An ad would be due by level and by time, so an empty list comes from the failing or
        // silent network alone.
        EXPECT_THAT(WinLevels(1, 1000), IsEmpty());
        Quit();
    }
}

TEST_F(AdsJourneyTest, TheBannerCoversNoControlAtAnyWindowShape) {
    Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 0})");
    for (const int width : {412, 540, 720, 1700}) {
        SCOPED_TRACE(width);
        options.Width = width;
        // Each width starts as a new player, since the steps below rely on the first levels.
        stored.clear();
        LaunchToMenu();
        ExpectBannerClearOfControls();
        // The steps build on each other: each starts on the screen where the one before ended.
        for (const char* steps :
             {"tap \"SettingsButton\"", "back \n tap \"PlayButton\"",
              "tap \"RestartButton\" \n until \"SkipButton\"", "pull 2 \n until \"ContinueButton\"",
              "tap \"ContinueButton\" \n wait 1 \n solve \n until \"ContinueButton\""}) {
            SCOPED_TRACE(steps);
            Play(steps);
            player->Wait(3);
            ExpectBannerClearOfControls();
        }
        Quit();
    }
}

} // namespace
} // namespace Tolvane
