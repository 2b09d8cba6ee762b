// Every way in which a rewarded video can end.
#include "ads/AdButtons.h"
#include "ads/AdsTest.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace Tolvane {
namespace {

using namespace testing;
using RewardedVideoTest = AdsTest;

// Plays rewarded videos in the running game and compares the notes collected in outcomes with the
// way the videos ended: earned, closed or failed. A test boots, asks for a video, taps or waits on
// the placeholder screen, and then checks counters, reported events or ad flags. Values in stored
// are written before Boot, while the network is switched to failing after it.
TEST_F(RewardedVideoTest, AWatchedVideoRewardsCountsAndRestartsThePacing) {
    stored["Tolvane.Ads.TotalRewardedVideos"] = std::int64_t{4};
    Boot();
    player->MoveClock(1000);
    AskForVideo();
    player->Until("RewardedPlaceholder/Countdown");
    const double gameTime = engine::Time::Now();
    // After 2.5 seconds the countdown must read 1 although Time::Now has not moved, so the
    // countdown cannot run on that clock.
    player->Wait(2.5F);
    EXPECT_EQ(engine::Time::Now(), gameTime) << "the game stands still under the ad";
    EXPECT_EQ(Drive::TextOf("RewardedPlaceholder/Countdown"), "1");
    WatchVideo();

    EXPECT_GT(engine::Time::Now(), gameTime);
    EXPECT_EQ(outcomes, Lines{"level_hint earned"});
    EXPECT_EQ(Prefs().GetInt("Tolvane.Ads.TotalRewardedVideos"), 5);
    // The test stores nothing for this counter, yet it ends at 5 like the total: it takes over the
    // new total and does not count up from zero.
    EXPECT_EQ(Prefs().GetInt("Tolvane.Ads.TotalRewardedVideosFirstSession"), 5);
    EXPECT_THAT(Values("firebase", "ad_show", "ad_funnel"), ElementsAre(SizeIs(16)));
    EXPECT_EQ(Values("firebase", "ad_complete", "ad_funnel"), Values("firebase", "ad_show", "ad_funnel"));
    EXPECT_FALSE(OfferInterstitial());
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyEarnsNothingEvenAfterOneThatDid) {
    Boot();
    AskForVideo("first");
    WatchVideo();
    AskForVideo("second");
    Play("tap \"RewardedPlaceholder/CloseButton\"\nwait 5");
    EXPECT_EQ(outcomes, (Lines{"first earned", "second closed"}));
    EXPECT_EQ(App().totalRewardedVideos().Value, 1);
    EXPECT_EQ(Values("firebase", "ad_complete", "ad_location"), Lines{"first"});
    EXPECT_FALSE(Drive::IsShown("NoAdsPopup"));
}

TEST_F(RewardedVideoTest, AVideoThatCannotPlayOpensThePopupAndFailsOnce) {
    Boot();
    // Switched only after Boot, when one video is already loaded; the loop then meets a failing
    // display first and an empty stock second.
    SetNetwork(platform::SdkMode::Fails);
    // The first was loaded and cannot be displayed; for the second there is none.
    for (const char* trigger : {"loaded", "none"}) {
        AskForVideo(trigger);
        Play("tap \"NoAdsPopup/OkButton\"\ngone \"NoAdsPopup\"\nwait 10");
    }
    // A hidden report that arrives with no video running must not add a third outcome.
    Network().Rewarded.Hidden({});
    EXPECT_EQ(outcomes, (Lines{"loaded failed", "none failed"}));
    EXPECT_FALSE(App().isShowingAd() || App().isAsyncLoading());
}

TEST_F(RewardedVideoTest, CallsDuringAShowEndAtOnceAndTheFirstKeepsItsReward) {
    Boot();
    player->MoveClock(1000);
    AskForVideo("first");
    AskForVideo("in the fade");
    player->Until("RewardedPlaceholder/Countdown");
    AskForVideo("in the video");
    Ads().ShowInterstitial("break", Note("no interstitial"));
    WatchVideo();
    // The order is that of ending, not of asking: the refused calls come back at once, the first
    // one only with WatchVideo.
    EXPECT_EQ(outcomes,
              (Lines{"in the fade failed", "in the video failed", "no interstitial", "first earned"}));
    EXPECT_FALSE(Drive::IsShown("NoAdsPopup"));
}

TEST_F(RewardedVideoTest, AnAdStartedFromTheEndOfAnotherStillCountsAsShowing) {
    Boot();
    // The second ad starts inside the callback of the first. If the showing flag were cleared
    // after that callback, the interstitial would lose it.
    Ads().ShowRewardedVideo("gift", {this, [] { Ads().ForceShowInterstitial("after", nullptr); }});
    WatchVideo();
    player->Until("InterstitialPlaceholder/Title");
    EXPECT_TRUE(App().isShowingAd());
    Play("tap \"InterstitialPlaceholder/CloseButton\"\ngone \"AsyncLoading\" 1");
}

TEST_F(RewardedVideoTest, OnlyTheVideosOwnSwitchSkipsThem) {
    stored["Tolvane.Ads.AreAdsDisabled"] = std::int64_t{1};
    Boot();
    AskForVideo("without other ads");
    WatchVideo();
    // From here the reward comes without a video: nothing is watched after the next request, and
    // the total stays at 1.
    App().areRewardedVideosDisabled(true);
    AskForVideo("without videos");
    EXPECT_EQ(outcomes, (Lines{"without other ads earned", "without videos earned"}));
    EXPECT_EQ(App().totalRewardedVideos().Value, 1);
    EXPECT_THAT(Values("ads", "load", "format"), Each("rewarded"));
}

TEST_F(RewardedVideoTest, AButtonIsLockedDuringItsVideo) {
    Boot();
    auto& button = engine::Instantiate("Ui/Button").RequireComponent<UiButton>();
    for (const std::string way : {"CloseButton", "ContinueButton"}) {
        AdServiceUiButtonExtension::ShowRewardedVideo(button, "gift", Note("reward by " + way),
                                                      Note("failed"));
        EXPECT_FALSE(button.IsInteractable);
        player->Tap("RewardedPlaceholder/" + way);
        player->Wait(0.1F);
        EXPECT_TRUE(button.IsInteractable);
    }
    // Closing runs neither callback, so the CloseButton round leaves no note at all.
    EXPECT_EQ(outcomes, Lines{"reward by ContinueButton"});
}

} // namespace
} // namespace Tolvane
