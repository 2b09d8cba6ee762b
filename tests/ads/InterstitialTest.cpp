// When interstitials show, and what they leave behind.
#include "ads/AdsTest.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using namespace testing;
using InterstitialTest = AdsTest;

TEST_F(InterstitialTest, TheFirstSessionHasALongerGraceThanLaterOnes) {
    Boot();
    // The first session refuses at 175 s and allows at 175 + 5 = 180 s. The later one below does
    // so at 85 s and 85 + 5 = 90 s.
    player->MoveClock(175);
    EXPECT_FALSE(OfferInterstitial());
    player->MoveClock(5);
    EXPECT_TRUE(OfferInterstitial());
    Quit();

    // The preferences outlive Quit, so this launch counts as a later session.
    Boot();
    player->MoveClock(85);
    EXPECT_FALSE(OfferInterstitial());
    player->MoveClock(5);
    EXPECT_TRUE(OfferInterstitial());
    EXPECT_FALSE(OfferInterstitial()) << "an ad restarts the ad-free seconds";
    EXPECT_EQ(Prefs().GetInt("Tolvane.Ads.TotalInterstitials"), 2);
    // Only the ad of the first run counts here, while the total above includes both.
    EXPECT_EQ(Prefs().GetInt("Tolvane.Ads.TotalInterstitialsFirstSession"), 1);
}

TEST_F(InterstitialTest, SkippedChancesBringAnAdAtABreakButNotAtAChangeOfScreen) {
    Configure("App Config", R"({"AdFreeSkips": 2})");
    // Without this the call with ignoreSkip would be turned away before the pacing and would not
    // count as a skip.
    Configure("Brevanor Config", R"({"EnableUiSwitchInterstitials": true})");
    Boot();
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_FALSE(OfferInterstitial());
    // Two skips are enough for an ad at a break, but this call ignores them. It is refused and
    // becomes the third skip; the next ordinary call shows the ad and sets the count back to 0.
    EXPECT_FALSE(OfferInterstitial(true));
    EXPECT_EQ(App().skippedInterstitial().Value, 3);
    EXPECT_TRUE(OfferInterstitial());
    EXPECT_EQ(App().skippedInterstitial().Value, 0);
}

TEST_F(InterstitialTest, CallsThatDoNotReachThePacingAreNoSkips) {
    Boot();
    // Enough time has passed for an ad, so the refusals below cannot come from the pacing.
    player->MoveClock(1000);
    EXPECT_FALSE(OfferInterstitial(true)) << "interstitials at a change of screen are off";
    App().areAdsDisabled(true);
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_EQ(App().skippedInterstitial().Value, 0);
}

TEST_F(InterstitialTest, EveryBlockerMustBeTakenBackAndBlockedCallsAreSkips) {
    Boot();
    player->MoveClock(1000);
    // Only the addresses serve as keys; the two equal values are still different blockers.
    const int first = 0;
    const int second = 0;
    Ads().Block(&first);
    // The same key twice is one blocker, so a single Unblock takes it back. The second key still
    // blocks after that.
    Ads().Block(&first);
    Ads().Block(&second);
    Ads().Unblock(&first);
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_EQ(App().skippedInterstitial().Value, 1);
    Ads().Unblock(&second);
    EXPECT_FALSE(App().areAdsBlocked());
}

TEST_F(InterstitialTest, AShownAdIsFramedTimedBookedAndNoNewSession) {
    Boot();
    player->MoveClock(1000);
    const double ltvBefore = App().ltv().Value;
    Ads().ShowInterstitial("level_fail", Note("done"));
    player->Until("InterstitialPlaceholder/Title");
    EXPECT_TRUE(App().isShowingAd() && App().isAsyncLoading());
    // The pause puts 75 s between the display and the return, and the back key then closes the ad.
    // That time becomes the ad's duration and must not start a new session.
    Play("pause\nclock 75\nresume\nwait 0.1\nback\nwait 0.1");

    EXPECT_EQ(outcomes, Lines{"done"});
    EXPECT_FALSE(App().isShowingAd() || App().isAsyncLoading());
    EXPECT_TRUE(App().isFirstSession());
    EXPECT_EQ(App().lastAdDuration().Duration, 75);
    EXPECT_EQ(App().interstitial().Value, App().lastInterstitial().Value);
    EXPECT_NEAR(App().ltv().Value - ltvBefore, 0.0125, 1e-9);
    // The preference is a float, so the double is narrowed before the comparison.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Tolvane.Ads.Ltv"), static_cast<float>(App().ltv().Value));
    EXPECT_EQ(Values("firebase", "ad_show", "ad_location"), Lines{"level_fail"});
}

TEST_F(InterstitialTest, AFailedShowGoesOnAndCountsNothing) {
    Boot();
    // Refused so soon after the launch, which leaves one skip. The failed show below must neither
    // clear that skip nor add another, so the count is still 1 at the end.
    OfferInterstitial();
    player->MoveClock(1000);
    SetNetwork(platform::SdkMode::Fails);
    outcomes.clear();
    Ads().ShowInterstitial("break", Note("done"));
    player->Wait(10);
    EXPECT_EQ(outcomes, Lines{"done"});
    EXPECT_FALSE(App().isShowingAd() || App().isAsyncLoading());
    EXPECT_EQ(App().totalInterstitials().Value, 0);
    EXPECT_EQ(App().skippedInterstitial().Value, 1);
}

TEST_F(InterstitialTest, AForcedAdNeitherObeysNorRestartsThePacing) {
    Boot();
    OfferInterstitial();
    const engine::DateTime pacedFrom = App().lastInterstitial().Value;
    // The forced ad has to pass both this blocker and the ad-free seconds, which have hardly
    // begun.
    Ads().Block(this);
    Ads().ForceShowInterstitial("cheat", nullptr);
    Play("tap \"InterstitialPlaceholder/CloseButton\"\nwait 0.1");
    // The forced ad counts in the total, but the time of the last interstitial and the one skip
    // from above stay as they were.
    EXPECT_EQ(App().totalInterstitials().Value, 1);
    EXPECT_EQ(App().lastInterstitial().Value, pacedFrom);
    EXPECT_EQ(App().skippedInterstitial().Value, 1);
}

TEST_F(InterstitialTest, AScreenClosesAfterItsBackButtonsAd) {
    // Puts a screen that shows an ad on leaving in place of the ordinary one. It is written before
    // Boot, so that the game finds it when the screen is created.
    assets.Write("templates/Shop.xml", R"(<Rect extends="Ui/Screen">
        <Remove component="UiScreen"/><UiInterstitialScreen Trigger="exit_shop"/><ModalUiScreen/></Rect>)");
    Configure("Brevanor Config", R"({"EnableUiSwitchInterstitials": true})");
    Boot();
    player->MoveClock(1000);
    ViewGameContextExtension::CreateAppScreen(Contexts::sharedInstance().game, "Shop");
    Play("tap \"Shop/BackButton\"\nwait 2");
    // Two seconds after the tap the screen still stands beneath the ad; it goes only once the ad
    // is closed.
    EXPECT_TRUE(Drive::IsShown("Shop/BackButton"));
    Play("tap \"InterstitialPlaceholder/CloseButton\"\ngone \"Shop/BackButton\" 2");
    EXPECT_EQ(Values("firebase", "ad_show", "ad_location"), Lines{"exit_shop"});
}

TEST_F(InterstitialTest, TheEcpmRecordLastsAcrossRunsAndIsReportedAtTwoCounts) {
    Configure("App Config",
              R"({"AdFreeSkips": 0, "EcpmFirstInterstitialNumber": 1, "EcpmSecondInterstitialNumber": 3})");
    // With AdFreeSkips at 0 the first chance in each run shows an ad, without moving the clock.
    // The count carries over between runs, so the reports fall on ads 1 and 3 of 4.
    for (const std::size_t expectedReports : {1, 0, 1, 0}) {
        Boot();
        ASSERT_TRUE(OfferInterstitial());
        EXPECT_THAT(Events("firebase", "ecpm_record"), SizeIs(expectedReports));
        EXPECT_FALSE(App().isInterstitialShown() || App().hasPreviousInterstitialRevenue());
        Quit();
    }
    Boot();
    EXPECT_EQ(App().ecpmRecord().TotalInterstitialsAmount, 4);
    // Four ads at 0.0125 each make 0.05.
    EXPECT_FLOAT_EQ(App().ecpmRecord().TotalRevenue, 0.05F);
}

} // namespace
} // namespace Tolvane
