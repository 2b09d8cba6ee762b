// The rating popup's three answers, and the rate buttons.
#include "drive/Sight.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

// Opens the popup directly instead of playing until the game asks, and reads the outcome from the
// stored preference. A value other than 1 counts as not rated.
class AppRatingTest : public GameTest {
protected:
    // Each call creates a new popup, so a test that answers twice waits for the first to be gone;
    // otherwise the tap could meet the old one.
    void Answer(const std::string& button) {
        ViewGameContextExtension::CreateGamePopup(Contexts::sharedInstance().game, "AppRatingPopup");
        player->Tap("AppRatingPopup/" + button);
    }

    static bool IsRated() { return Prefs().GetInt("Tolvane.AppRating.IsAppRated") == 1; }
};

TEST_F(AppRatingTest, LaterAndTheMenusButtonLeaveTheQuestionOpenAndDecliningSettlesIt) {
    LaunchToMenu();
    Play("tap \"RateButton\" \n tap \"StorePlaceholder/CloseButton\"");
    EXPECT_THAT(Events("device", "open_url").at(0).ToJson(),
                testing::HasSubstr("market://details?id=com.tolvane.brevanor"));
    // Later has to come first, since declining sets the flag for good and would hide whether Later
    // had set it.
    Answer("LaterButton");
    player->Gone("AppRatingPopup");
    EXPECT_FALSE(IsRated());

    Answer("DeclineButton");
    player->Gone("AppRatingPopup");
    EXPECT_TRUE(IsRated());
}

TEST_F(AppRatingTest, ThePopupWaitsForTheReviewSheet) {
    LaunchToMenu();
    Answer("RateButton");
    // The sheet is left open for three seconds to show that the rating is not stored on the tap,
    // but after the sheet closes.
    player->Wait(3);
    EXPECT_EQ(Drive::TextOf("StorePlaceholder/Title"), "Store review");
    EXPECT_FALSE(IsRated());

    Play("tap \"StorePlaceholder/CloseButton\" \n gone \"AppRatingPopup\" \n gone \"AsyncLoading\"");
    EXPECT_TRUE(IsRated());
    EXPECT_TRUE(Events("device", "open_url").empty());
}

TEST_F(AppRatingTest, AFailedReviewOpensTheStorePageAndStillCounts) {
    // Must be set before the launch, as the options describe the platform the game starts on.
    options.Platform.SdkModes["store"] = platform::SdkMode::Fails;
    LaunchToMenu();
    Answer("RateButton");
    player->Gone("AppRatingPopup");

    // The title tells the fallback from the review sheet, which reads "Store review".
    EXPECT_EQ(Drive::TextOf("StorePlaceholder/Title"), "Store page");
    EXPECT_TRUE(IsRated());
}

TEST_F(AppRatingTest, AStoreThatNeverAnswersDoesNotTrapThePlayer) {
    options.Platform.SdkModes["store"] = platform::SdkMode::Silent;
    LaunchToMenu();
    Answer("RateButton");

    // Closing the loading overlay gives the popup back, and Later still works on it, leaving the
    // question open.
    Play("tap \"AsyncLoading/CloseButton\" \n tap \"LaterButton\" \n gone \"AppRatingPopup\"");
    EXPECT_FALSE(IsRated());
}

} // namespace
} // namespace Tolvane
