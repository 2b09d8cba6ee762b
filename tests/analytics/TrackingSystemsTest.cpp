// The events that follow from changes of state, and the interstitial tiers.
#include "analytics/TrackingSystems.h"

#include "analytics/CpeCampaignFeature.h"
#include "analytics/TrackingFixture.h"

namespace Tolvane {
namespace {

using namespace testing;
using platform::Platform;

class TrackingSystemsTest : public TrackingFixture {
protected:
    // Progress starts at zero levels, so a test that needs an earlier player must replace the
    // value before it boots.
    TrackingSystemsTest() { game.SetCompletedLevels(0); }

    template <class T>
    void BootWith() {
        // The system joins before Boot, so it finds whatever state the test has set by then, as
        // the selected skin or the completed levels below.
        systems.Add<T>(contexts);
        Boot();
    }

    // Gives each total its own frame, so no count is skipped within the range, and adds one to the
    // revenue each time. Starting from 1 with no revenue, the revenue equals the number of
    // interstitials since the last report.
    void WatchInterstitials(int from, int to) {
        for (int total = from; total <= to; ++total) {
            app.ReplaceAggregatedAdRevenue(app.hasAggregatedAdRevenue() ? app.aggregatedAdRevenue().Value + 1
                                                                        : 1);
            app.ReplaceTotalInterstitials(total);
            Step();
        }
    }
};

TEST_F(TrackingSystemsTest, RevenueIsReportedAtIntervalsAndThenStartsAgain) {
    assets.Write("config/App Config.json",
                 R"({"AggregatedAdRevenueMinInterstitial": 10, "AggregatedAdRevenueInterval": 5})");
    BootWith<TrackAggregatedAdRevenueSystem>();
    // Reports fall on totals 10 and 15. The first carries the ten collected so far, the second
    // only the five added since, which shows that a report empties the sum. The run stops at 19,
    // one short of the next report.
    WatchInterstitials(1, 19);
    EXPECT_THAT(Events("facebook"), ElementsAre(EndsWith("value_to_sum=10.0"), EndsWith("value_to_sum=5.0")));
}

TEST_F(TrackingSystemsTest, AnIntervalOfZeroReportsRevenueOnce) {
    assets.Write("config/App Config.json",
                 R"({"AggregatedAdRevenueMinInterstitial": 2, "AggregatedAdRevenueInterval": 0})");
    BootWith<TrackAggregatedAdRevenueSystem>();
    // Total 2 is the start of the sequence and reports. With no interval to add, totals 3 to 5
    // stay silent although revenue keeps growing.
    WatchInterstitials(1, 5);
    EXPECT_THAT(Events("facebook"), ElementsAre(EndsWith("value_to_sum=2.0")));
}

TEST_F(TrackingSystemsTest, LinksAndMessagesCountAsOpenedNotifications) {
    systems.Add<TrackDynamicLinkSystem>(contexts);
    BootWith<TrackNotificationSystem>();
    // The id is taken from the query and decoded, so %20 arrives as a space. The empty message
    // below has no id and still counts as opened.
    app.SetDynamicLink("https://example.com/open?level=3&id=spring%20sale");
    app.SetFirebaseMessagingMessage({});
    Step(2);
    EXPECT_THAT(Events("firebase"), ElementsAre("notification_open id='spring sale' version=1",
                                                "notification_open id='' version=1"));
}

TEST_F(TrackingSystemsTest, TheNetworkIsReportedOnceStartUpIsOverAndThenOnChange) {
    InitializeSystems();
    systems.Add<TrackNetworkStatusSystem>(contexts);
    // The status is set before the services start, so the wifi property comes from the state found
    // then. Only the later loss of the network is a change.
    app.SetNetworkStatus(platform::NetworkReachability::ViaLocalNetwork);
    StartServices(GdprStatus::OptIn, GdprStatus::OptIn);
    app.ReplaceNetworkStatus(platform::NetworkReachability::NotReachable);
    app.areAdsDisabled(true);
    Step();
    EXPECT_THAT(Properties("firebase"),
                ElementsAre("noads=false", "network_status=wifi", "noads=true", "network_status=offline"));
}

TEST_F(TrackingSystemsTest, OnlyAChangedSelectionIsReportedAndItNamesTheGame) {
    const GameEntity selection = game.CreateEntity();
    selection.AddSkinSelected("Pin", "steel");
    const AppEntity module = app.CreateEntity();
    module.AddGame("Brevanor", nullptr);
    module.isActiveGame(true);
    BootWith<TrackSkinSelectedSystem>();

    // Steel was already selected before the boot, so it is no change. The first gold is one, and
    // the second repeats it, which leaves a single event for three requests.
    for (const char* id : {"steel", "gold", "gold"}) {
        selection.ReplaceSkinSelected("Pin", id);
        const GameEntity request = game.CreateEntity();
        request.isSkinChangedTrackRequest(true);
        Step();
        // A request is used up even when its selection was not worth an event.
        EXPECT_TRUE(request.isDestroyed());
    }
    EXPECT_THAT(
        Events("adjust"),
        ElementsAre("skin_selected game='Brevanor' id='Pin_gold' level='0' skinId='gold' skinType='Pin'"));
}

TEST_F(TrackingSystemsTest, SkinsUnlockedTogetherShareThePendingDetails) {
    BootWith<TrackSkinUnlockedSystem>();
    const auto unlock = [&](const char* id) {
        const GameEntity skin = game.CreateEntity();
        skin.AddSkinId(id);
        skin.AddSkinType("Pin");
        skin.isSkinUnlocked(true);
        return skin;
    };
    game.SetSkinUnlockTracking("chest", "free");
    unlock("a");
    // The flag is set after the unlock but before the frame, so the system meets both together and
    // sends nothing for a skin the player already had.
    unlock("owned").isSkinInitializing(true);
    unlock("b");
    Step();
    // The details last for one frame's batch: a and b both carry the chest, and c, unlocked a
    // frame later, finds them gone.
    unlock("c");
    Step();
    EXPECT_THAT(Events("adjust"),
                ElementsAre(HasSubstr("details='chest' id='Pin_a'"), HasSubstr("details='chest' id='Pin_b'"),
                            HasSubstr("details='' id='Pin_c'")));
}

TEST_F(TrackingSystemsTest, TheScreenIsNamedAfterTheAdOrTheTopModal) {
    BootWith<TrackTopModalSystem>();
    game.SetModalHistory({});
    Step();
    const AppEntity module = app.CreateEntity();
    module.AddGame("Brevanor", nullptr);
    module.isActiveGame(true);
    const GameEntity popup = game.CreateEntity();
    // The screen name is the asset's name without the game in front and the Popup behind, in lower
    // case.
    popup.AddAsset("Brevanor LevelFailPopup");
    game.ReplaceModalHistory({popup});
    Step();
    // The modal history stays as it is here. The ad covers the popup's name while it shows, and
    // the popup is reported anew once the ad is over.
    for (const bool isShowing : {true, false}) {
        app.isShowingAd(isShowing);
        Step(2);
    }
    EXPECT_THAT(Events("firebase"),
                ElementsAre(HasSubstr("screen_class=null screen_name='game'"),
                            HasSubstr("screen_class='Brevanor' screen_name='levelfail'"),
                            HasSubstr("screen_name='ad'"), HasSubstr("screen_name='levelfail'")));
}

TEST_F(TrackingSystemsTest, APlayerClimbsEveryTierOnceEvenSeveralAtATime) {
    BootWith<CpeCampaignFeature>();
    WatchInterstitials(29, 31);
    EXPECT_THAT(Events("adjust"), ElementsAre("top30"));
    // The count leaps from 31 to 80 and passes two tiers at once. Both events must follow in
    // order, and the first tier must not be reported again.
    WatchInterstitials(80, 82);
    EXPECT_THAT(Events("adjust"), ElementsAre("top30", "top20", "top10"));
    EXPECT_EQ(Platform::Prefs().GetInt("Tolvane.Ads.InterstitialTier"), 4);
}

TEST_F(TrackingSystemsTest, OnlyProgressFromBeforeTheTiersExcludesAPlayer) {
    game.ReplaceCompletedLevels(12);
    BootWith<CpeCampaignFeature>();
    WatchInterstitials(80, 80);
    EXPECT_THAT(Events("adjust"), IsEmpty());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Platform::Prefs().GetInt("Tolvane.Ads.InterstitialTier", -1), 0);

    Platform::Prefs().DeleteKey("Tolvane.Ads.InterstitialTier");
    // The twelve levels are still there and the tier's key is gone, yet the player is no longer
    // excluded. Whether the migration has run must therefore be remembered apart from the tier
    // itself.
    CpeCampaignFeature(contexts).Initialize();
    EXPECT_EQ(app.interstitialTier().Value, InterstitialTier::Affected) << "the migration runs once";
}

} // namespace
} // namespace Tolvane
