// What the analytics services are handed when the whole game starts.
#include "journeys/GameTest.h"
#include "model/Contexts.h"

#include <fstream>

namespace Tolvane {
namespace {

using namespace testing;

class TrackingJourneyTest : public GameTest {
protected:
    // The country has to be set before Launch. A failed ASSERT here leaves only this helper, so
    // the calling test still runs on.
    void LaunchIn(const char* country) {
        options.Platform.FixedDevice = platform::Device{.Country = country};
        Launch();
        Play("wait 12");
        ASSERT_TRUE(Contexts::sharedInstance().app.isAppInitialized());
    }

    // Reads the file that a run leaves in the data folder, one event to a line. The tests call
    // UseDataFolder before launching and Quit before reading. A file that cannot be opened gives
    // an empty list, on which the Contains checks then fail.
    std::vector<std::string> EventsFile() const {
        std::ifstream file(dataFolder.Path() / "events.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TrackingJourneyTest, ASessionIsWrittenToTheEventsFile) {
    UseDataFolder();
    LaunchIn("BR");
    // The launch and this one resume together must leave exactly two login lines.
    Play("pause\nresume\nwait 0.1");
    Quit();

    const std::vector<std::string> lines = EventsFile();
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"firebase","event":"login")")).Times(2));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("session_end"), HasSubstr(R"("value":11)"))).Times(1));
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"facebook","event":"activate_app")")));
    EXPECT_THAT(lines, Contains(StartsWith(R"({"service":"firebase","property":"ad_id")")));
}

TEST_F(TrackingJourneyTest, AStoredRefusalLetsNoEventOut) {
    // Both answers are stored before the launch, so they already hold when the game starts.
    stored["Tolvane.Gdpr.Consent.Age"] = std::int64_t{1};
    stored["Tolvane.Gdpr.Consent.Analytics"] = std::int64_t{2};
    LaunchIn("DE");
    Play("pause\nresume\nwait 0.1");
    for (const platform::EventRecord& record : platform::Platform::Events().Recent()) {
        // A record that carries a property value is replaced by an empty text, which matches none
        // of the four names; only the remaining records are judged by their service.
        EXPECT_THAT(record.PropertyValue ? "" : record.Service,
                    Not(AnyOf("firebase", "facebook", "adjust", "engine")))
            << record.ToJson();
    }
}

TEST_F(TrackingJourneyTest, APlayedLevelReachesEachTrackerWithItsOwnParameters) {
    UseDataFolder();
    LaunchToLevel();
    Play("solve \n until \"ContinueButton\"");
    Quit();

    const std::vector<std::string> lines = EventsFile();
    // Expects exactly one line that begins with the service and event and holds each of the given
    // parts. The doubled brace is fmt's escape, so "engine" and "level_start" give the start
    // {"service":"engine","event":"level_start", with its comma.
    const auto expectOne = [&](const char* service, const char* event, const auto&... parameters) {
        const std::string start = fmt::format(R"({{"service":"{}","event":"{}",)", service, event);
        EXPECT_THAT(lines, Contains(AllOf(StartsWith(start), HasSubstr(parameters)...)).Times(1));
    };
    // The same level is written differently for each service: Facebook gets the texts "1" and
    // "False", the engine a bare 1 and false. A part that spans several fields also fixes their
    // order, and the comma after "level_id":1 keeps a level 10 from matching.
    expectOne("facebook", "level_start", R"({"level":"1","reused":"False","shown_level":"1"})");
    expectOne("firebase", "level_start", R"("level_id":1,)", R"("previous_result":"app_start")");
    expectOne("engine", "level_start", R"({"level_index":1,"reused":false,"shown_level":1})");
    expectOne("facebook", "level_complete", R"("fails":"0","hint":"False","level":"1","retries":"0")");
    expectOne("firebase", "level_end", R"("level_id":1,)", R"("progression":"Normal","result":"complete")");
    expectOne("adjust", "level_complete", R"("game":"Brevanor")", R"("level":"1")",
              R"("total_sessions":"1")");
    expectOne("engine", "level_complete", R"("level_index":1,"retries":"0","reused":false)");
    EXPECT_THAT(log.Lines(), Contains(StartsWith("TrackLevelComplete")));
}

TEST_F(TrackingJourneyTest, ALevelCanBeWonWhenEveryServiceFailsOrStaysSilent) {
    // Four runs in all: Fails and Silent, each once with firebase-app working and once with it in
    // the same mode as the rest.
    for (const platform::SdkMode mode : {platform::SdkMode::Fails, platform::SdkMode::Silent}) {
        // Firebase's modules are asked at all only while Firebase itself works.
        for (const platform::SdkMode firebaseMode : {platform::SdkMode::Works, mode}) {
            for (const char* service :
                 {"firebase", "facebook", "adjust", "engine", "ads", "remote-config", "installations",
                  "crashlytics", "messaging", "links", "haptics", "notifications", "store"}) {
                options.Platform.SdkModes[service] = mode;
            }
            options.Platform.SdkModes["firebase-app"] = firebaseMode;
            // Drops what the previous run saved, so that each run starts from the first level
            // again.
            stored.clear();
            LaunchToLevel();
            // The win counts as reached once the button to go on is shown; until fails if it never
            // comes.
            Play("solve \n until \"ContinueButton\"");
            EXPECT_THAT(Events("firebase", "fid"), IsEmpty());
            Quit();
        }
    }
}

} // namespace
} // namespace Tolvane
