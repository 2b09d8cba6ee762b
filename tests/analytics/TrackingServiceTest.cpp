// The consent gate, the start of the SDKs, and the attributed click.
#include "analytics/TrackingFixture.h"
#include "analytics/tracking/DebugTracker.h"
#include "app/Version.h"
#include "model/values/XpromoEntry.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using namespace testing;
using enum GdprStatus;
using platform::Platform;
using platform::SdkMode;
using TrackingServiceTest = TrackingFixture;

// Checks what leaves the tracking service before and after consent, how the SDKs are set up under
// different consents, and how the attributed click is sent. Where the early phase matters, a test
// calls InitializeSystems, after which events are held back, and later StartServices, which sets
// the consents and lets them go. Elsewhere Boot does both and forgets the events recorded so far.
// SDK modes are set before Boot, because they have to act during the start.
TEST_F(TrackingServiceTest, EarlyEventsWaitForConsentAndKeepTheValuesOfTheirMoment) {
    InitializeSystems();
    app.SetTotalInterstitials(9);
    Tracking().TrackInterstitialShow("menu", "", "US", "net", "unit");
    // The total changes while both calls are still waiting. The properties must come out as 10 and
    // 11, one more than the total at each call, and the level event for 10 must appear once.
    app.ReplaceTotalInterstitials(10);
    Tracking().TrackInterstitialShow("menu", "", "US", "net", "unit");
    Tracking().TrackNotificationPermission(true);
    Step();
    EXPECT_THAT(Platform::Events().Recent(), IsEmpty());

    StartServices(OptIn, OptIn);
    EXPECT_THAT(Events("facebook"),
                ElementsAre("fb_mobile_level_achieved fb_level='10_inters'", StartsWith("AdImpression"),
                            StartsWith("AdImpression"), "notification_permission granted=true"));
    EXPECT_THAT(Properties("firebase"),
                ElementsAre("noads=false", "total_interstitials=10", "total_interstitials=11"));
    EXPECT_THAT(Events("adjust"), ElementsAre("notification_permission granted='True'"));
}

TEST_F(TrackingServiceTest, ARefusalReachesEverySdkAndDropsEveryEventButNoProperty) {
    InitializeSystems();
    Tracking().TrackNotificationPermission(true);
    Tracking().SetFirebaseUserProperty("b", "1");
    Tracking().SetFirebaseUserProperty("a", std::nullopt);
    // b is set twice before the start: only its last value is sent, but in its first place, ahead
    // of a. The empty string is a value, while nullopt clears the property.
    Tracking().SetFirebaseUserProperty("b", "");
    StartServices(OptOut, OptOut);
    // One event was tracked before the refusal and one comes after it; neither may reach a backend
    // or the log.
    Tracking().TrackNotificationPermission(false);

    EXPECT_THAT(Platform::Events().Recent(),
                Each(Field(&platform::EventRecord::PropertyValue, Ne(std::nullopt))));
    EXPECT_THAT(log.Lines(), Not(Contains(StartsWith("TrackNotification"))));
    EXPECT_THAT(Properties("firebase"), ElementsAre("b=", "a=null", "noads=false"));
    EXPECT_THAT(Properties("facebook"),
                ElementsAre("advertiser_id_collection=false", "auto_log_app_events=false",
                            "advertiser_tracking=true", "data_processing_options=LDU",
                            "audience_network_data_processing_options=LDU"));
    EXPECT_THAT(Properties("adjust"),
                ElementsAre("enabled=false", "third_party_sharing=false", "environment=Production"));
    EXPECT_THAT(Properties("engine"), ElementsAre("enabled=false", "device_stats=false",
                                                  "limit_user_tracking=true", "performance_reporting=false"));
}

TEST_F(TrackingServiceTest, TheTwoConsentsGateDifferentThings) {
    InitializeSystems();
    // The first consent decides whether the SDKs run, the second whether data may be shared for
    // advertising. Adjust therefore ends up enabled but without third-party sharing.
    StartServices(NotAffected, OptOut);
    EXPECT_THAT(Properties("facebook"),
                IsSupersetOf({"auto_log_app_events=true", "data_processing_options=LDU"}));
    EXPECT_THAT(Properties("adjust"), IsSupersetOf({"enabled=true", "third_party_sharing=false"}));
    EXPECT_THAT(Properties("engine"),
                AllOf(Contains("enabled=true"), Contains(StartsWith("crash_report.user_id="))));
}

TEST_F(TrackingServiceTest, FailingSdksStopNeitherStartUpNorTheOtherTrackers) {
    for (const char* service : {"facebook", "firebase", "adjust"}) {
        platform.SetMode(service, SdkMode::Fails);
    }
    Boot();
    // Counted after Boot, because the failing start may have logged warnings of its own. The one
    // event then adds exactly three, one for each failing SDK.
    const std::size_t earlier = log.Lines(engine::LogLevel::Warn).size();
    Tracking().TrackNotificationPermission(true);
    EXPECT_THAT(Events("engine"), ElementsAre("notification_permission"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Warn).size(), earlier + 3);
}

TEST_F(TrackingServiceTest, SilentSdksDoNotHangStartUp) {
    platform.SetMode("facebook", SdkMode::Silent);
    platform.SetMode("adjust", SdkMode::Silent);
    Boot();
    // Adjust gets 200 more frames to answer. Its silence brings neither an id nor a warning,
    // because StartServices waits for Facebook alone.
    Step(200);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), ElementsAre(HasSubstr("Facebook did not answer")));
    EXPECT_FALSE(app.hasAdId());
}

TEST_F(TrackingServiceTest, TheAttributionAndTheDeviceIdArriveAfterStartUp) {
    InitializeSystems();
    Tracking().TrackSessionStart();
    StartServices(OptIn, OptIn);
    StepUntil([&] { return app.hasAdId(); });
    // The id has only just arrived; this frame lets the systems pass it on to Firebase as ad_id.
    Step();
    Tracking().TrackSessionStart();

    Lines logins;
    for (const platform::EventRecord& record : Platform::Events().Recent()) {
        if (record.Name == "login") {
            // The raw JSON is kept because Events leaves out the source, which is the point here:
            // null before the attribution is known, Organic afterwards.
            logins.push_back(record.ToJson());
        }
    }
    EXPECT_THAT(logins, ElementsAre(HasSubstr(R"("source":null)"), HasSubstr(R"("source":"Organic")")));
    EXPECT_THAT(Properties("firebase"), Contains("ad_id=" + app.adId().Value));
}

TEST_F(TrackingServiceTest, GetTrackerWantsExactlyOne) {
    Boot();
    EXPECT_NO_THROW(Tracking().GetTracker<DebugTracker>());
    // The base type fits more than one of the registered trackers, so the request is ambiguous and
    // must fail.
    EXPECT_ERROR(Tracking().GetTracker<ITracker>(), "exactly one");
}

TEST_F(TrackingServiceTest, TheAttributedClickNeedsConsentIsEncodedAndAlwaysCallsBack) {
    support::TestServer server({});
    assets.Write("config/Service Config.json", R"({"XpromoClickUrl": ")" + server.Url() + "\"}");
    InitializeSystems();
    game.SetCompletedLevels(7);
    const auto click = [&] {
        bool isDone = false;
        Tracking().TrackXpromo({.Name = "Other", .AndroidTracker = "a/b"}, {this, [&] { isDone = true; }});
        // StepUntil fails if the callback never comes, so each click below checks the callback as
        // well, with or without a request.
        StepUntil([&] { return isDone; });
    };

    // No consent has been given yet: the click calls back but sends nothing.
    click();
    EXPECT_THAT(server.Requests(), IsEmpty());

    StartServices(OptIn, OptIn);
    click();
    // The slash in the tracker a/b is encoded as %2F, or it would split the path. The creative is
    // the number of completed levels, 7.
    const std::string path =
        fmt::format("/a%2Fb?campaign=xpromo&adgroup={}_{}&creative=7", PackageIdentifier, BuildVersion());
    EXPECT_EQ(server.Requests().at(0).Path, path + "&gps_adid=" + Platform::ThisDevice().AdvertisingId);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), IsEmpty());

    // Without an advertising id the request describes the device instead. The name of the system
    // is encoded too, since its & would otherwise begin a new parameter.
    Platform::ThisDevice().AdvertisingId = "";
    Platform::ThisDevice().OperatingSystem = "Some OS & co";
    server.SetReply({.Status = 500});
    click();
    EXPECT_EQ(server.Requests().at(1).Path, path + "&device_type=Desktop&os_name=Some%20OS%20%26%20co");
    // The status 500 costs one warning and nothing more, as the click has already called back.
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), ElementsAre(StartsWith("Track and Run failed: http://")));
}

} // namespace
} // namespace Tolvane
