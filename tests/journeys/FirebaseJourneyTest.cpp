// Remote values, links, push messages and crash reports, through the files of the data folder.
#include "engine/core/Guarded.h"
#include "journeys/GameTest.h"
#include "levels/LevelService.h"
#include "model/Contexts.h"
#include "model/config/AppConfig.h"
#include "platform/sdk/Firebase.h"

namespace Tolvane {
namespace {

using namespace testing;
using platform::Platform;

// Drives remote values, links and push messages by writing files into the data folder, and checks
// their effect on the configuration, the levels and the reported events. Remote values are read
// while the game starts, so LaunchServing writes them first and restarts a running game. Links and
// messages can also arrive during play, where Receive expects the file to be consumed. What one
// start stored is what the next one is compared with, so the order of launches within a test
// matters.
constexpr const char* AbTestsKey = "Tolvane.Firebase.TrackedAbTests";

class FirebaseJourneyTest : public GameTest {
protected:
    FirebaseJourneyTest() { UseDataFolder(); }

    void LaunchServing(std::string_view json) {
        if (player) {
            Quit();
        }
        dataFolder.Write("remote-config.json", json);
        LaunchToMenu();
    }

    void Receive(const char* file, std::string_view text) {
        dataFolder.Write(file, text);
        player->Wait(1);
        // The file must be gone even when its content was rejected, or it would be read again.
        EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / file));
    }

    static int AdFreeSeconds() { return Contexts::sharedInstance().config.app().AdFreeSeconds(); }
    static auto Changes() {
        // The fields are joined by single spaces and an empty one leaves its gap, so a first value
        // of 60 reads as the name, two spaces, 60 and true.
        return Reported("firebase", "remote_config_value",
                        {"name", "previous_value", "value", "has_changed"});
    }
    static auto AbTests(const char* event) { return Reported("firebase", event, {"ab_exp_id", "ab_group"}); }
};

TEST_F(FirebaseJourneyTest, RemoteValuesChangeTheGame) {
    // The version is far above the running one and brings up the update popup. The other values
    // remove each wait for an ad, so the first level is already followed by one.
    dataFolder.Write("remote-config.json", R"({"App_LatestAppVersion": "99.0", "App_FirstAdFreeSeconds": 0,
        "App_AdFreeSeconds": 0, "Level_MinLevelForAds": 1})");
    Launch();
    Play("tap \"ForceUpdatePopup/SkipButton\" \n tap \"PlayButton\" \n wait 1 \n solve \n tap "
         "\"ContinueButton\"");
    // The level's record is loaded after the fetch.
    player->Until("InterstitialPlaceholder", 2);
}

TEST_F(FirebaseJourneyTest, OnlyWhatChangedSinceTheLastStartIsReported) {
    const char* const first =
        R"({"App_AdFreeSeconds": 60, "Blank": "", "zembrik_exp_shop": "b", "zembrik_exp_map": "a"})";
    LaunchServing(first);
    // An empty value that was never there before counts as unchanged. The experiments are missing
    // from this list, as they are reported by their own events.
    EXPECT_THAT(Changes(), ElementsAre("App_AdFreeSeconds  60 true", "Blank   false"));
    EXPECT_THAT(AbTests("ab_test_start"), ElementsAre("map a", "shop b"));

    LaunchServing(first);
    EXPECT_EQ(AdFreeSeconds(), 60);
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_THAT(AbTests("ab_test_start"), IsEmpty());

    // That is 100 characters but 101 bytes in UTF-8. The served value has one more x, and the
    // report cuts it to 100 characters without splitting the last letter.
    const std::string longest = std::string(99, 'x') + "ü";
    LaunchServing(R"({"App_AdFreeSeconds": 30, "zembrik_exp_shop": "", "zembrik_exp_map": "c", "Long": ")" +
                  longest + R"(x"})");
    EXPECT_THAT(Changes(), ElementsAre("App_AdFreeSeconds 60 30 true", "Long  " + longest + " true"));
    // Moving from group a to c is neither a start nor an end; only the stored group changes. An
    // emptied experiment ends, and its report names the group it had.
    EXPECT_THAT(AbTests("ab_test_start"), IsEmpty());
    EXPECT_THAT(AbTests("ab_test_end"), ElementsAre("shop b"));
    EXPECT_EQ(Prefs().GetString(AbTestsKey), R"({"map":"c"})");
}

TEST_F(FirebaseJourneyTest, WithoutAFetchTheDesignedValuesStand) {
    const char* const served = R"({"App_AdFreeSeconds": 60})";
    LaunchServing(served);
    LaunchServing("{broken");
    // The 60 of the previous start is not carried over: a failed fetch falls back to the designed
    // 90.
    EXPECT_EQ(AdFreeSeconds(), 90);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("remote-config.json is not a JSON object")));

    Configure("App Config", R"({"UseRemoteConfig": false})");
    LaunchServing(served);
    EXPECT_EQ(AdFreeSeconds(), 90);
}

// Fetches without trouble and offers a value, but throws on activation, so a game still at 90 has
// not taken values that were never activated.
struct UnactivatableRemoteConfig : platform::IFirebaseRemoteConfig {
    engine::TimeSpan DefaultCacheExpiration() const override { return {}; }
    engine::Task<> FetchAsync(engine::TimeSpan) override { co_return; }
    engine::Task<> ActivateAsync() override { throw engine::Error("No room"); }
    platform::ConfigValues AllValues() const override { return {{"App_AdFreeSeconds", {"60"}}}; }
};

TEST_F(FirebaseJourneyTest, AFailedActivationDoesNotHoldUpTheStart) {
    Launch();
    // Goes in after the launch but before the menu, while start-up has yet to use it.
    Platform::Current().Install<platform::IFirebaseRemoteConfig, UnactivatableRemoteConfig>();
    player->Until("Brevanor MainMenu");
    EXPECT_THAT(log.Lines(), Contains(StartsWith("Remote config failed; starting without it")));
    EXPECT_EQ(AdFreeSeconds(), 90);
}

TEST_F(FirebaseJourneyTest, TheSecretKeyIsUsedButNeverReportedOrLogged) {
    // The string is never closed, so parsing fails, and the message about it must not quote the
    // text with the key.
    LaunchServing(R"({"App_GdprDeleteDataKey": "sesame)");
    LaunchServing(R"({"App_GdprDeleteDataKey": "sesame"})");
    EXPECT_EQ(Contexts::sharedInstance().config.app().GdprDeleteDataKey(), "sesame");
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("sesame"))));
    for (const platform::EventRecord& record : Platform::Events().Recent()) {
        EXPECT_THAT(record.ToJson(), Not(HasSubstr("sesame")));
    }
}

TEST_F(FirebaseJourneyTest, DamagedStoredExperimentsReadAsNone) {
    LaunchToMenu();
    // An object cut short, an array and a bare number: each must read as no experiments, so the
    // served one counts as new every time.
    for (const char* damaged : {"{\"shop\":", "[\"shop\"]", "7"}) {
        Prefs().SetString(AbTestsKey, damaged);
        LaunchServing(R"({"zembrik_exp_shop": "b"})");
        EXPECT_THAT(AbTests("ab_test_start"), ElementsAre("shop b")) << damaged;
        EXPECT_THAT(AbTests("ab_test_end"), IsEmpty()) << damaged;
    }
}

TEST_F(FirebaseJourneyTest, ALinkStartsItsLevelUnlessThatIsAbsurd) {
    // The line break at the end must not become part of the id.
    dataFolder.Write("link.txt", "https://example.com/play?level=12&id=abc\n");
    LaunchToLevel();
    EXPECT_EQ(LevelService::CurrentLevel(), 12);
    EXPECT_THAT(Reported("firebase", "notification_open", {"id"}), ElementsAre("abc"));

    const AppContext& app = Contexts::sharedInstance().app;
    // Negative, the largest int, beyond int, a word and nothing: each link is dropped whole and
    // leaves the progress at 12.
    for (const std::string level : {"-5", "2147483647", "99999999999", "twelve", ""}) {
        Receive("link.txt", "https://example.com/play?level=" + level);
        EXPECT_EQ(LevelService::CompletedLevels(), 12) << level;
        EXPECT_EQ(LevelService::HighestLevel(), 12) << level;
        EXPECT_FALSE(app.hasDynamicLink()) << level;
    }
    // A link without any level is not absurd and is kept.
    Receive("link.txt", "https://example.com/play?id=other");
    EXPECT_TRUE(app.hasDynamicLink());
}

TEST_F(FirebaseJourneyTest, APushMessageIsReportedAndADamagedOneDropped) {
    LaunchToMenu();
    // Not JSON, so it is consumed without a report and the next message still gets through.
    Receive("message.json", "id=winter");
    Receive("message.json", R"({"id": "spring"})");
    EXPECT_THAT(Reported("firebase", "notification_open", {"id"}), ElementsAre("spring"));
    EXPECT_THAT(Contexts::sharedInstance().app.firebaseMessagingToken().Value, Not(IsEmpty()));
    EXPECT_THAT(Events("firebase", "fid"), SizeIs(1));
}

TEST_F(FirebaseJourneyTest, AnExceptionBecomesACrashReportOnlyWhileTheyAreCollected) {
    LaunchToMenu();
    // Guarded catches the error, so the test runs on and can compare both settings.
    engine::Guarded([] { throw engine::Error("first"); });
    Platform::Sdk<platform::IFirebaseCrashlytics>().SetIsCrashlyticsCollectionEnabled(false);
    engine::Guarded([] { throw engine::Error("second"); });
    EXPECT_THAT(Reported("crashlytics", "exception", {"message"}), ElementsAre("first"));
    // Both errors were thrown on purpose, so they are taken out of the log's unhandled ones.
    log.TakeUnhandledErrors();
}

} // namespace
} // namespace Tolvane
