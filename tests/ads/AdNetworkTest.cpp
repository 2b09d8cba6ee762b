// The provider's dealings with the ad network, and the banner.
#include "ads/AdsTest.h"
#include "ads/providers/DebugAdProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Tolvane {
namespace {

using namespace testing;
using platform::SdkMode;

class AdNetworkTest : public AdsTest {
protected:
    // The last matching record wins, and "unset" means that there was none. Records without a
    // value are passed over.
    static std::string Setting(const std::string& name) {
        std::string value = "unset";
        for (const platform::EventRecord& record : platform::Platform::Events().Recent()) {
            if (record.Service == "ads" && record.Name == name && record.PropertyValue) {
                value = *record.PropertyValue;
            }
        }
        return value;
    }

    /// Runs until the network is next asked for an ad of that format.
    long SecondsToNextLoad(const std::string& format) {
        const double start = engine::Time::UnscaledNow();
        // Requests made before the call must not count, or the wait would end at once.
        platform::Platform::Events().ClearRecent();
        const auto wasAsked = [&] { return Value(Values("ads", "load", "format"), Contains(format)); };
        // The limit of 40 s leaves room for the longest pause between loads, which is 30 s.
        EXPECT_TRUE(player->RunUntil(wasAsked, 40));
        // Rounded to whole seconds, because the request is noticed only at the end of a frame.
        return std::lround(engine::Time::UnscaledNow() - start);
    }
};

TEST_F(AdNetworkTest, TheNetworkIsToldTheConsentAndOnlyUnderTheCcpaWhetherToSell) {
    // A stored Advertising value of 0 is passed on as consent and 2 as refusal. In the US
    // do_not_sell is the opposite of the consent; for BR and DE it is not sent at all, so Setting
    // gives "unset".
    const struct {
        const char* Country;
        std::int64_t Advertising;
        Lines ConsentAndDoNotSell;
    } cases[] = {{"BR", 0, {"true", "unset"}},
                 {"US", 0, {"true", "false"}},
                 {"US", 2, {"false", "true"}},
                 {"DE", 2, {"false", "unset"}}};
    for (const auto& [country, advertising, expected] : cases) {
        // The country and the stored answers must be in place before Boot, since the settings are
        // sent during the launch.
        options.Platform.FixedDevice->Country = country;
        stored = {{"Tolvane.Gdpr.Consent.Age", std::int64_t{1}},
                  {"Tolvane.Gdpr.Consent.Advertising", advertising}};
        Boot();
        EXPECT_EQ((Lines{Setting("has_user_consent"), Setting("do_not_sell")}), expected) << country;
        Quit();
    }
}

TEST_F(AdNetworkTest, TheNetworkGetsTheAttributionIdAndTheServiceTheAdvertisingId) {
    Boot();
    App().ReplaceAdId("device-7");
    // The new id reaches the network within one frame.
    player->Frame();
    EXPECT_EQ(Setting("user_id"), "device-7");
    EXPECT_EQ(Ads().AdvertisingId(), options.Platform.FixedDevice->AdvertisingId);
    EXPECT_FALSE(App().GetEntityWithPendingInitialization(Ads()));
}

TEST_F(AdNetworkTest, FailedLoadsBackOffUntilOneSucceeds) {
    // A frame lasts 0.05 s, far below the half second that would shift the rounded pauses.
    options.FramesPerSecond = 20;
    options.Platform.SdkModes = {{"ads", SdkMode::Fails}};
    for (const std::string format : {"interstitial", "rewarded"}) {
        Launch();
        // The length of this wait is ignored. It only brings the game to a load request, from
        // which the pauses below are measured.
        SecondsToNextLoad(format);
        // The pause doubles with each failure but stops at 30 s, where doubling 16 would give 32.
        for (const long seconds : {4, 8, 16, 30, 30}) {
            EXPECT_EQ(SecondsToNextLoad(format), seconds) << format;
        }
        SetNetwork(SdkMode::Works);
        // Longer than the longest pause, so both formats have loaded again by now.
        player->Wait(31);
        EXPECT_TRUE(App().isRewardedVideoAvailable() && Ads().ShouldShowInterstitial());
        (format == "rewarded" ? Network().Rewarded : Network().Interstitial).LoadFailed({"NoFill"});
        // The success in between has reset the pause, so this failure waits 4 s again and not 30.
        EXPECT_EQ(SecondsToNextLoad(format), 4) << format;
        Quit();
    }
}

TEST_F(AdNetworkTest, AFailedLoadIsReportedAtTheLastShowsPlaceWithItsOwnFunnelAndEndsNoShow) {
    const struct {
        const char* Format;
        const char* Place;
        const char* Outcome;
    } cases[] = {{"interstitial", "break", "done"}, {"rewarded", "gift", "gift earned"}};
    for (const auto& [format, place, outcome] : cases) {
        SCOPED_TRACE(format);
        // Both are C strings at heart, and comparing the bare pointers would compare addresses
        // instead of text.
        const bool isInterstitial = std::string_view(format) == "interstitial";
        Boot();
        // Far beyond the ad-free seconds at the start of a session, so the pacing does not refuse
        // the interstitial.
        player->MoveClock(1000);
        // Cleared after the launch, so that the events below belong to this one show and the
        // failed load after it.
        platform::Platform::Events().ClearRecent();
        outcomes.clear();
        if (isInterstitial) {
            EXPECT_TRUE(OfferInterstitial());
        } else {
            AskForVideo(place);
            WatchVideo();
        }
        // The load that the end of the show started fails.
        (isInterstitial ? Network().Interstitial : Network().Rewarded).LoadFailed({"NoFill"});
        player->Wait(0.1F);

        EXPECT_EQ(Values("firebase", "ad_fail", "ad_location"), Lines{place});
        const Lines failed = Values("firebase", "ad_fail", "ad_funnel");
        // Exactly one failure is reported, with a funnel id of 16 characters. The next check makes
        // sure that the id is not borrowed from the ad that was shown.
        ASSERT_THAT(failed, ElementsAre(SizeIs(16)));
        EXPECT_THAT(Values("firebase", "ad_show", "ad_funnel"), Not(Contains(failed[0])));
        // Still the single outcome of the finished show: the failed load has called neither its
        // done nor its failed callback again.
        EXPECT_EQ(outcomes, Lines{outcome});
        Quit();
    }
}

TEST_F(AdNetworkTest, TheGameStartsWithoutASilentNetworkWhichStillServesAdsWhenItComesUp) {
    options.Platform.SdkModes = {{"ads", SdkMode::Silent}};
    // Returns although the network never answers; the game gives up waiting and logs the warning
    // checked below.
    Boot();
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("The ad network did not answer")));
    EXPECT_FALSE(Ads().ShouldShowInterstitial());

    SetNetwork(SdkMode::Works);
    // Stands for the late answer. From here on the interstitial, the banner and the video must all
    // work without another launch.
    Network().InitializeSdk();
    player->Wait(0.1F);
    EXPECT_TRUE(Ads().ShouldShowInterstitial());
    EXPECT_TRUE(Drive::IsShown("BannerPlaceholder/Strip"));
    AskForVideo();
    WatchVideo();
    EXPECT_EQ(outcomes, Lines{"level_hint earned"});
}

TEST_F(AdNetworkTest, AShowThatTheNetworkLeavesUnansweredIsGivenUpAndTheNextAdComes) {
    const struct {
        const char* Format;
        /// Whether the network falls silent once the ad is on the screen, or as soon as it is asked.
        bool IsDisplayed;
        const char* Outcome;
        const char* Warning;
    } cases[] = {{"interstitial", false, "done", "interstitial unanswered for 10 s"},
                 {"interstitial", true, "done", "interstitial unanswered for 90 s"},
                 {"rewarded", false, "level_hint failed", "rewarded video unanswered for 10 s"},
                 {"rewarded", true, "level_hint failed", "rewarded video unanswered for 90 s"}};
    for (const auto& [format, isDisplayed, outcome, warning] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", format, isDisplayed));
        const bool isInterstitial = std::string_view(format) == "interstitial";
        const std::string placeholder = isInterstitial ? "InterstitialPlaceholder" : "RewardedPlaceholder";
        Boot();
        player->MoveClock(1000);
        outcomes.clear();
        // A silent network never puts the ad on the screen, which ends the wait after 10 s. One
        // that works at first gets it displayed, and then the 90 s limit counts.
        SetNetwork(isDisplayed ? SdkMode::Works : SdkMode::Silent);
        isInterstitial ? Ads().ShowInterstitial("break", Note("done")) : AskForVideo();
        if (isDisplayed) {
            player->Until(placeholder + "/Title");
            // Silenced between the display and the tap, so that the tap on the button brings no
            // word of the ad being closed.
            SetNetwork(SdkMode::Silent);
            player->Tap(placeholder + "/ContinueButton");
        }
        // Must exceed the longer limit of 90 s, or the displayed cases would stop too early.
        ASSERT_TRUE(player->RunUntil([this] { return !outcomes.empty(); }, 100));
        EXPECT_EQ(outcomes, Lines{outcome});
        // A given-up ad must also take away the loading state, or the game would stay covered.
        EXPECT_FALSE(App().isAsyncLoading());
        EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr(warning)));

        // The network answers again in time for the next load, which the failure has scheduled.
        SetNetwork(SdkMode::Works);
        // Covers the first pause after a failure, which is 4 s.
        player->Wait(5);
        if (isInterstitial) {
            EXPECT_TRUE(OfferInterstitial());
        } else {
            // OfferInterstitial empties the outcomes itself, but AskForVideo does not, and the
            // failure noted above would remain.
            outcomes.clear();
            AskForVideo();
            WatchVideo();
            EXPECT_EQ(outcomes, Lines{"level_hint earned"});
        }
        Quit();
    }
}

TEST_F(AdNetworkTest, AnAdThatThePlayerLeavesOnTheScreenIsNeverGivenUp) {
    // On a phone the game stands still while an ad holds the screen; the placeholder stops only its scaled
    // time. Given up meanwhile, the game went on beneath an ad that still stood, and a watched video paid
    // nothing when it was closed.
    const struct {
        const char* Placeholder;
        const char* Outcome;
    } cases[] = {{"InterstitialPlaceholder", "done"}, {"RewardedPlaceholder", "level_hint earned"}};
    for (const auto& [placeholder, outcome] : cases) {
        SCOPED_TRACE(placeholder);
        Boot();
        player->MoveClock(1000);
        outcomes.clear();
        std::string_view(placeholder) == "RewardedPlaceholder"
            ? AskForVideo()
            : Ads().ShowInterstitial("break", Note("done"));
        player->Until(std::string(placeholder) + "/Title");
        // More than twice the 90 s limit for a displayed ad, so a limit that still ran would have
        // ended the show.
        player->Wait(200);
        EXPECT_THAT(outcomes, IsEmpty());
        EXPECT_TRUE(App().isShowingAd());
        player->Tap(std::string(placeholder) + "/ContinueButton");
        player->Wait(0.1F);
        // Only the tap ends the show, and the video still pays its reward after the long wait.
        EXPECT_EQ(outcomes, Lines{outcome});
        EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Not(Contains(HasSubstr("unanswered"))));
        Quit();
    }
}

TEST_F(AdNetworkTest, TheDebugProviderRewardsAfterASecond) {
    Boot();
    Contexts& contexts = Contexts::sharedInstance();
    // Replaces the service of the running game. Ads() asks for the instance at each call, so the
    // calls below reach the new one.
    AdService::SetInstance(
        std::make_unique<AdService>(contexts, std::make_unique<DebugAdProvider>(contexts)));
    const double ltvBefore = App().ltv().Value;
    AskForVideo();
    // Past the one second after which the reward comes, with no tap on a placeholder.
    player->Wait(1.5F);
    EXPECT_EQ(outcomes, Lines{"level_hint earned"});
    // The video adds 0.1 to the ltv; the tolerance only absorbs rounding.
    EXPECT_NEAR(App().ltv().Value - ltvBefore, 0.1, 1e-9);
    // The next video is not ready right after the reward, but it is two seconds later.
    EXPECT_FALSE(App().isRewardedVideoAvailable());
    player->Wait(2);
    EXPECT_TRUE(App().isRewardedVideoAvailable());
}

using BannerTest = AdsTest;

TEST_F(BannerTest, ThereIsOneBannerAndItsRoomForAsLongAsAdsAreOn) {
    Boot();
    // The launch already brings up the banner, so this further call must not add a second show
    // event.
    Ads().ShowBanner();
    player->TapAt(Drive::WindowRect(player->Until("BannerPlaceholder/Strip")).Center());
    player->Wait(0.1F);
    EXPECT_EQ(Values("ads", "show", "format"), Lines{"banner"});
    EXPECT_THAT(Events("firebase", "ad_clicked"), SizeIs(1));

    // Off first and then on again, to check that the banner and its space also come back without a
    // restart.
    for (const bool areAdsOn : {false, true}) {
        App().areAdsDisabled(!areAdsOn);
        player->Wait(0.1F);
        EXPECT_EQ(Drive::IsShown("BannerPlaceholder"), areAdsOn);
        EXPECT_EQ(Drive::IsShown("BannerSpace"), areAdsOn);
        // The preference holds the opposite of areAdsOn: 1 while ads are disabled.
        EXPECT_EQ(Prefs().GetInt("Tolvane.Ads.AreAdsDisabled"), areAdsOn ? 0 : 1);
    }
}

} // namespace
} // namespace Tolvane
