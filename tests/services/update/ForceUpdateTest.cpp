// Comparing versions, and the question about an update at start-up.
#include "app/Version.h"
#include "drive/Sight.h"
#include "journeys/GameTest.h"
#include "services/update/VersionNumber.h"

namespace Tolvane {
namespace {

using namespace testing;
using Drive::IsShown;

TEST(VersionNumber, ComparesByNumberAndRanksAMissingComponentLowest) {
    // An empty optional ranks below any value, so the first text passes; for the same reason a
    // text that fails to parse fails the comparison.
    std::optional<VersionNumber> older;
    // "1.4" comes before "1.4.0" because a missing component ranks below zero, and "1.4.2" before
    // "1.10" because 4 is less than 10 as a number.
    for (const char* text : {"0.9.9.9", "1.4", "1.4.0", "1.4.0.0", "1.4.2", "1.10", "2.0"}) {
        const std::optional<VersionNumber> version = VersionNumber::Parse(text);
        EXPECT_TRUE(older < version) << text;
        older = version;
    }
    // Two to four components are accepted, so "1" and "1.2.3.4.5" fail; the last text is too large
    // for a 32-bit integer.
    for (const char* text : {"", "1", "1.", "1..2", "1.2.3.4.5", "1.-2", "v1.2", "1.99999999999"}) {
        EXPECT_FALSE(VersionNumber::Parse(text)) << text;
    }
}

class ForceUpdateTest : public GameTest {
protected:
    void LaunchWith(std::string_view latest, std::string_view minimum) {
        Configure("App Config",
                  fmt::format(R"({{"LatestAppVersion": "{}", "MinimumAppVersion": "{}"}})", latest, minimum));
        Launch();
    }
};

TEST_F(ForceUpdateTest, AnOptionalUpdateHoldsTheStartUntilItIsSkipped) {
    // The minimum equals the running version, which still satisfies it, so the update may be
    // skipped.
    LaunchWith("99.0", BuildVersion());
    Play("until \"ForceUpdatePopup\" \n wait 10");
    EXPECT_FALSE(IsShown("SplashScreen"));
    EXPECT_FALSE(IsShown("Brevanor MainMenu"));
    EXPECT_EQ(Drive::TextOf("ForceUpdatePopup/Title"), "Update Brevanor");

    Play("tap \"SkipButton\" \n until \"Brevanor MainMenu\" \n gone \"SplashScreen\" \n gone "
         "\"StartupScenery\"");
}

TEST_F(ForceUpdateTest, BelowTheMinimumTheOnlyWayIsTheStore) {
    LaunchWith("99.0", "98.0");
    // The first back closes the store page and the second reaches the popup, which must stay.
    Play(R"(
        tap "UpdateButton"
        tap "StorePlaceholder/CloseButton"
        tap "UpdateButton"
        until "StorePlaceholder"
        back
        gone "StorePlaceholder"
        back
        wait 10)");

    EXPECT_EQ(Events("device", "open_url").size(), 2U);
    EXPECT_TRUE(IsShown("ForceUpdatePopup"));
    EXPECT_FALSE(IsShown("SkipButton"));
}

TEST_F(ForceUpdateTest, AMalformedVersionIsLoggedAndNeverKeepsThePlayerOut) {
    // An unreadable latest version drops the question altogether, even with a minimum above the
    // running version.
    LaunchWith("", "99.0");
    player->Until("Brevanor MainMenu");
    Quit();

    // With an unreadable minimum the update is still offered, but as an optional one.
    LaunchWith("99.0", "soon");
    player->Tap("SkipButton");
    player->Until("Brevanor MainMenu");
    // The log spans both launches, so it holds one error from each, in that order.
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                ElementsAre(HasSubstr("LatestAppVersion"), HasSubstr("MinimumAppVersion is \"soon\"")));
}

} // namespace
} // namespace Tolvane
