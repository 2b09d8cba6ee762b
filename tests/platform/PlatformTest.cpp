// The data folder, the device, addresses and the stand-ins' base.
#include "platform/Platform.h"

#include "platform/DataFolder.h"
#include "platform/RotatingFile.h"
#include "platform/sdk/StandIn.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

#include <fstream>

namespace platform {
namespace {

using namespace testing;

struct IOracle {
    virtual ~IOracle() = default;
    virtual void Ask(engine::Callback<bool> onAnswer) = 0;
    virtual engine::Task<int> Count() = 0;
};

// A minimal service with one callback and one task, enough to see how the base class answers in
// each mode.
struct OracleStandIn : IOracle, StandIn {
    OracleStandIn() : StandIn("oracle") {}

    void Ask(engine::Callback<bool> onAnswer) override {
        // Covers a whole number, a fraction and a text with a quote, a line break and a byte that
        // is not UTF-8. In the file the first two are escaped and the byte becomes a replacement
        // character, so each event stays on one line.
        Record("ask", {{"count", 2}, {"share", 0.5}, {"text", "a\"\n\xff"}});
        RecordProperty("mood", "good");
        Answer(onAnswer, !Fails());
    }
    engine::Task<int> Count() override { return AnswerTask<int>(7); }
};

class PlatformTest : public Test, public engine::Tracked {
protected:
    // A file that is missing gives no lines rather than an error.
    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> lines;
        std::ifstream file(folder.Path() / name);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(PlatformTest, AFrameLeavesItsPreferencesEventsAndLogOnDisk) {
    std::string advertisingId;
    {
        Platform platform({.DataDirectory = folder.Path()});
        platform.Install<IOracle, OracleStandIn>();
        advertisingId = Platform::ThisDevice().AdvertisingId;
        // The answer arrives in EndFrame, so this preference is set during the frame's end and
        // must still be kept for the next run.
        Platform::Sdk<IOracle>().Ask({this, [] { Platform::Prefs().SetInt("Answered", 1); }});
        engine::Logger("Test").Info("Hello");
        platform.EndFrame();

        // Read while the platform is still running, so EndFrame must have written the files, not
        // the shutdown.
        EXPECT_THAT(Lines("log.txt"), ElementsAre(EndsWith(" info: Test: Hello")));
        EXPECT_THAT(
            Lines("events.jsonl"),
            ElementsAre(
                R"({"service":"oracle","event":"ask","params":{"count":2,"share":0.5,"text":"a\"\n�"}})",
                R"({"service":"oracle","property":"mood","value":"good"})"));
    }
    // Can open the folder only because the first platform ended with the block. It finds the
    // stored advertising id again instead of making a new one.
    const Platform platform({.DataDirectory = folder.Path()});
    EXPECT_EQ(Platform::Prefs().GetInt("Answered"), 1);
    EXPECT_EQ(Platform::ThisDevice().AdvertisingId, advertisingId);
    EXPECT_NE(advertisingId, Device{}.AdvertisingId);
}

TEST_F(PlatformTest, StandInsAnswerBetweenFramesAsTheirModeSays) {
    Platform platform;
    platform.Install<IOracle, OracleStandIn>();
    IOracle& oracle = Platform::Sdk<IOracle>();
    std::vector<bool> answers;
    const auto note = [&](bool answer) { answers.push_back(answer); };

    std::vector<engine::Task<int>> counts;
    for (SdkMode mode : {SdkMode::Works, SdkMode::Fails, SdkMode::Silent}) {
        platform.SetMode("oracle", mode);
        oracle.Ask({this, note});
        // The temporary owner is gone before the frame ends, so its answer is dropped in each
        // mode.
        oracle.Ask({engine::Tracked(), note});
        counts.push_back(oracle.Count());
    }
    EXPECT_THAT(answers, IsEmpty());

    platform.EndFrame();
    // Six questions lead to two answers: one from Works, one from Fails, none from Silent. The
    // mode at the time of the question counts, as it is Silent by now.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(counts[0].Result(), 7);
    EXPECT_ERROR(counts[1].Result(), "oracle");
    EXPECT_FALSE(counts[2].IsCompleted());
}

TEST_F(PlatformTest, ASecondGameOnTheSameFolderIsRefused) {
    // Holds the folder until the end of the test.
    const DataFolder first(folder.Path());
    EXPECT_ERROR(Platform({.DataDirectory = folder.Path()}), "already running on the data folder");
}

TEST_F(PlatformTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    folder.Write("file", "");
    // "file" is a plain file, so no folder can be created below it.
    Platform platform({.DataDirectory = folder.Path() / "file/data"});
    Platform::Prefs().SetInt("Level", 2);
    Platform::Events().Add({"service", "event"});
    // This and Sync both have changes to write, yet only one warning may appear. The preference
    // lives on in memory.
    platform.EndFrame();
    platform.Sync();

    EXPECT_EQ(Platform::Prefs().GetInt("Level"), 2);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), ElementsAre(HasSubstr("file/data")));
}

TEST_F(PlatformTest, RotationBoundsAFile) {
    DataFolder data(folder.Path());
    RotatingFile file(data, "log.txt");
    // Writes about ten times MostBytes, enough to rotate repeatedly. The total must stay within
    // the current file and its older generations, and exceed one file, which shows that older text
    // is kept.
    for (int line = 0; line < 100; ++line) {
        file.WriteLine(std::string(RotatingFile::MostBytes / 10, 'x'));
    }

    size_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        total += entry.file_size();
    }
    EXPECT_LE(total, RotatingFile::MostBytes * (RotatingFile::OlderGenerations + 1));
    EXPECT_GT(total, RotatingFile::MostBytes);
}

TEST_F(PlatformTest, OpensOnlyWebAndStoreAddresses) {
    Platform platform;
    std::string package;
    Platform::StorePageOpened().Add({this, [&](const std::string& id) { package = id; }});
    // Besides foreign schemes, this refuses an empty text, one that a program could take for an
    // option, and a web address with a space and a shell command behind it.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a.example/ ; rm"}) {
        EXPECT_FALSE(Platform::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Platform::OpenUrl("https://a.example/terms"));
    EXPECT_TRUE(Platform::OpenUrl("market://details?id=a.b"));
    platform.EndFrame();
    // The store address is not passed on whole: listeners get the id from its query, once the
    // frame has ended.
    EXPECT_EQ(package, "a.b");
    // One event for each accepted address; the refused ones leave none.
    EXPECT_THAT(Platform::Events().Recent(), SizeIs(2));
}

TEST(Device, ReadsLanguageAndCountryFromTheEnvironment) {
    // LC_ALL wins over LANG unless it is empty or unset. Encoding and modifier are cut off, so
    // "ca_ES@valencia" gives Catalan and ES. "C" counts as set and means English without a
    // country, and an unknown language still keeps its country.
    const struct {
        const char *All, *Lang, *Language, *Country;
    } cases[] = {{"de_AT.UTF-8", "fr_FR", "German", "AT"},  {"", "ca_ES@valencia", "Catalan", "ES"},
                 {"C.UTF-8", "fr_FR", "English", ""},       {nullptr, nullptr, "English", ""},
                 {"zh_TW", "", "ChineseTraditional", "TW"}, {"xx_US", "", "Unknown", "US"}};
    for (const auto& expected : cases) {
        const support::ScopedVariable all("LC_ALL", expected.All);
        const support::ScopedVariable lang("LANG", expected.Lang);
        const Device device = Device::Detect();
        EXPECT_EQ(device.Language, expected.Language);
        EXPECT_EQ(device.Country, expected.Country);
    }
}

} // namespace
} // namespace platform
