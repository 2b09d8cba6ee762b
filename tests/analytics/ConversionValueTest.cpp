// The conversion value and the lifetime-value prediction, in the running game against a real server.
#include "consent/PrivacySystems.h"
#include "journeys/GameTest.h"
#include "support/TestServer.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

using namespace testing;
using support::TestServer;

// Checks the conversion value and the lifetime-value prediction by running the game against a
// local server, which answers with Prediction unless a test sets another reply. The constructor
// puts the server's address into the config before a launch. CountInterstitial raises the total
// and waits a second, which is what makes the game ask. What it then reports is read back by
// Values as the value and the segment, with a blank between them.
class ConversionValueTest : public GameTest {
protected:
    // The field "more" is an extra one that the reading of the answer has to tolerate.
    static constexpr const char* Prediction =
        R"({"predictedLtv": 1.5, "conversionValue": 9, "segment": "top", "more": 1})";

    ConversionValueTest() {
        options.Platform.FixedDevice->Country = "BR";
        // The placeholder stands in the pattern twice, and both must be replaced: the path
        // expected below is /v1/ltv/v1.
        Configure("App Config", fmt::format(R"({{"LtvPredictionUrlPattern": "{}"}})",
                                            server.Url("/${api_version}/ltv/${api_version}")));
    }

    static AppContext& App() { return Contexts::sharedInstance().app; }
    static auto Values() { return Reported("firebase", "ltv_prediction", {"conversion_value", "segment"}); }

    void CountInterstitial() {
        App().ReplaceInterstitial(player->UtcNow());
        App().ReplaceTotalInterstitials(App().totalInterstitials().Value + 1);
        player->Wait(1);
    }

    TestServer server{{.Body = Prediction}};
};

TEST_F(ConversionValueTest, OnlyTheFirstSessionReportsTheDayOfTheInstall) {
    options.StartTime = engine::DateTime::UnixEpoch().AddDays(20'003.5);
    LaunchToMenu();
    // The value is a whole number although the start lies half a day into its day. The blank after
    // 3 is followed by an empty segment.
    EXPECT_THAT(Values(), ElementsAre("3 "));
    Quit();

    LaunchToMenu();
    EXPECT_THAT(Values(), IsEmpty());
    EXPECT_FALSE(App().preAttUser().Value);
    Quit();

    // The sessions above left this key stored and read false; a later start that finds no key must
    // set the flag to true.
    stored.erase("Tolvane.IsPreAttUser");
    LaunchToMenu();
    EXPECT_TRUE(App().preAttUser().Value);
}

TEST_F(ConversionValueTest, EveryOtherInterstitialAsksAndOnlyAYoungInstallIsUpdated) {
    LaunchToLevel();
    Play("solve \n tap \"ContinueButton\" \n wait 1");
    CountInterstitial();
    CountInterstitial();
    // Of the three interstitials the first and the third ask. With a day gone by, the third answer
    // is still reported as an event but no longer updates the conversion value, hence one log line
    // for two predictions.
    player->MoveClock(24 * 3600);
    CountInterstitial();

    EXPECT_THAT(Values(), ElementsAre(_, "9 top", "9 top"));
    EXPECT_THAT(log.Lines(), Contains("UpdateConversionValue 9").Times(1));
    ASSERT_THAT(server.Requests(), SizeIs(2));
    const TestServer::Request request = server.Requests().back();
    EXPECT_EQ(request.Method + " " + request.Path, "POST /v1/ltv/v1");
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/json");
    const nlohmann::json body = nlohmann::json::parse(request.Body);
    // The first level and the one after ContinueButton make two starts. The first open time is
    // noon UTC on 5 January 2026, in seconds.
    const nlohmann::json expected{
        {"sessions", 1}, {"inters", 3},     {"levelStarts", 2},        {"levelCompletes", 1},
        {"maxLevel", 1}, {"country", "BR"}, {"trackingLimited", true}, {"firstOpenTime", 1'767'614'400}};
    for (const auto& [name, value] : expected.items()) {
        EXPECT_EQ(body.at(name), value) << name;
    }
    EXPECT_GT(body.at("secondsSinceInstall"), 24 * 3600);
}

TEST_F(ConversionValueTest, AFailingServiceIsAskedThreeTimesAtGrowingIntervals) {
    // The body is a valid prediction, so only the status can be the reason for ignoring it.
    server.SetReply({.Status = 503, .Body = Prediction});
    LaunchToMenu();
    CountInterstitial();
    // The waits add up to 1, 7, 11 and 71 seconds: the second attempt falls between 1 and 7, the
    // third between 7 and 11, and the last minute brings no fourth.
    for (const auto& [seconds, attempts] : {std::pair{1.0F, 1}, {6.0F, 2}, {4.0F, 3}, {60.0F, 3}}) {
        player->Wait(seconds);
        EXPECT_THAT(server.Requests(), SizeIs(attempts));
    }
    EXPECT_THAT(Values(), SizeIs(1));
}

TEST_F(ConversionValueTest, SilenceIsRetriedAndAnUnreadableAnswerChangesNothing) {
    server.SetReply({.IsSilent = true});
    LaunchToMenu();
    CountInterstitial();
    // Only the retry gets this page, as the first request went out during CountInterstitial. A
    // page that is not JSON is not asked for again, so the count stays at two.
    server.SetReply({.Body = "<html>"});
    player->Wait(30);
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(Values(), SizeIs(1));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("The LTV prediction")));
}

TEST_F(ConversionValueTest, TheAuthorizationStatusIsReportedByAFeatureThatHoldsItsSystems) {
    LaunchToMenu();
    Feature feature;
    feature.Add<TrackingAuthorizationStatusSystem>(Contexts::sharedInstance());
    feature.Add<TrackTrackingAuthorizationStatusSystem>(Contexts::sharedInstance());
    feature.Initialize();
    feature.Execute();
    EXPECT_THAT(log.Lines(), Contains("TrackTrackingAuthorizationStatus: Authorized").Times(1));
}

} // namespace
} // namespace Tolvane
