// What the analytics services are handed when the whole game starts.
#include "journeys/GameTest.h"
#include "model/Contexts.h"

#include <fstream>

namespace Tolvane {
namespace {

using namespace testing;

class TrackingJourneyTest : public GameTest {
protected:
    void LaunchIn(const char* country) {
        options.Platform.FixedDevice = platform::Device{.Country = country};
        Launch();
        Play("wait 12");
        ASSERT_TRUE(Contexts::sharedInstance().app.isAppInitialized());
    }
};

TEST_F(TrackingJourneyTest, ASessionIsWrittenToTheEventsFile) {
    UseDataFolder();
    LaunchIn("BR");
    Play("pause\nresume\nwait 0.1");
    Quit();

    std::ifstream file(dataFolder.Path() / "events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"firebase","event":"login")")).Times(2));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("session_end"), HasSubstr(R"("value":11)"))).Times(1));
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"facebook","event":"activate_app")")));
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"firebase","property":"ad_id")")));
}

TEST_F(TrackingJourneyTest, AStoredRefusalLetsNoEventOut) {
    stored["Tolvane.Gdpr.Consent.Age"] = std::int64_t{1};
    stored["Tolvane.Gdpr.Consent.Analytics"] = std::int64_t{2};
    LaunchIn("DE");
    Play("pause\nresume\nwait 0.1");
    for (const platform::EventRecord& record : platform::Platform::Events().Recent()) {
        EXPECT_THAT(record.PropertyValue ? "" : record.Service,
                    Not(AnyOf("firebase", "facebook", "adjust", "engine")))
            << record.ToJson();
    }
}

TEST_F(TrackingJourneyTest, TheGameStartsWhenEveryServiceFailsOrStaysSilent) {
    for (const platform::SdkMode mode : {platform::SdkMode::Fails, platform::SdkMode::Silent}) {
        options.Platform.SdkModes = {
            {"firebase", mode}, {"facebook", mode}, {"adjust", mode}, {"engine", mode}};
        LaunchIn("US");
        Quit();
    }
}

} // namespace
} // namespace Tolvane
