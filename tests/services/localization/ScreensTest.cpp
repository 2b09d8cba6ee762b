// The app's screens in every language, and pictures that follow the language.
#include "drive/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "journeys/GameTest.h"
#include "services/rating/AppRating.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

class ScreensTest : public GameTest {
protected:
    static constexpr float SmallestLegibleSize = 32;

    void ExpectLegible(std::string_view view) {
        player->Wait(1);
        const auto labels = player->Until(view).GetComponentsInChildren<UiLabel>();
        ASSERT_FALSE(labels.empty()) << view;
        for (const UiLabel* label : labels) {
            SCOPED_TRACE(label->gameObject().Path() + ": " + label->Text());
            EXPECT_THAT(label->Text(),
                        testing::Not(testing::MatchesRegex("|[A-Z][A-Za-z]+\\.[A-Z][A-Za-z.]+|.*[$].*")));
            EXPECT_FALSE(label->Label->Overflows());
            EXPECT_GE(label->Label->Layout().Size(), SmallestLegibleSize);
        }
    }
};

TEST_F(ScreensTest, EveryTextFitsInEveryLanguage) {
    Configure("App Config", R"({"LatestAppVersion": "99.0"})");
    for (const char* language : {"English", "German", "Spanish", "Russian"}) {
        options.Platform.FixedDevice->Language = language;
        Launch();
        ExpectLegible("ForceUpdatePopup");
        Play("tap \"SkipButton\" \n until \"PlayButton\"");

        Contexts& contexts = Contexts::sharedInstance();
        contexts.app.isUserAffectedByCcpa(true);
        contexts.app.ReplaceGdprAnalytics(GdprStatus::OptOut);
        contexts.app.CreateEntity().isGdprConsentUpdated(true);
        ExpectLegible("Brevanor MainMenu");
        player->Tap("SettingsButton");
        ExpectLegible("SettingsScreen");
        for (const char* popup : {"AppRatingPopup", "ReachabilityPopup", "NoInternetPopup"}) {
            ViewGameContextExtension::CreateGamePopup(contexts.game, popup);
            ExpectLegible(popup);
        }
        Play("tap \"OkButton\" \n gone \"NoInternetPopup\"");
        contexts.game.ReplaceUnreadableLevel(149);
        ViewGameContextExtension::CreateGamePopup(contexts.game, "LevelUnreadablePopup");
        ExpectLegible("LevelUnreadablePopup");
        Play("tap \"MenuButton\" \n gone \"LevelUnreadablePopup\"");
        AppRating::RateOrganically("test", false);
        ExpectLegible("StorePlaceholder");
        Quit();
    }
}

TEST_F(ScreensTest, EveryTextAboutPrivacyFitsInEveryLanguage) {
    for (const char* language : {"English", "German", "Spanish", "Russian"}) {
        options.Platform.FixedDevice->Language = language;
        LaunchToMenu();
        for (const char* view : {"GdprPopup", "GdprOptOutPopup", "GdprOptOutConfirmationScreen",
                                 "GdprDetailsPopup", "GdprPrivacyPolicyPopup", "GdprAdvertisingPartnersPopup",
                                 "GdprAnalyticsPartnersPopup", "GdprAccessDataPopup", "GdprDeleteDataPopup",
                                 "GdprFailPopup", "ConsentAlertPrePopup1", "ConsentAlertPrePopup2"}) {
            ViewGameContextExtension::CreateAppPopup(Contexts::sharedInstance().game, view);
            ExpectLegible(view);
        }
        Quit();
    }
}

TEST_F(ScreensTest, TheBarUnderThePuzzleAndTheBannerFitInEveryLanguage) {
    Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 0})");
    for (const char* language : {"English", "German", "Spanish", "Russian"}) {
        options.Platform.FixedDevice->Language = language;
        LaunchToLevel();
        // The bar comes back on a level that is tried again.
        player->Tap("RestartButton");
        ExpectLegible("Brevanor BottomUi");
        ExpectLegible("BannerPlaceholder");
        Quit();
    }
}

TEST_F(ScreensTest, TheDailyQuestsFitInEveryLanguage) {
    options.Platform.DeveloperFeatures = {"quests"};
    for (const char* language : {"English", "German", "Spanish", "Russian"}) {
        options.Platform.FixedDevice->Language = language;
        stored["Brevanor.CompletedLevels"] = std::int64_t{5};
        stored["Brevanor.HighestLevel"] = std::int64_t{5};
        LaunchToMenu();
        Play("tap \"DailyQuestsButton\"");
        ExpectLegible("DailyQuestPopup");
        Contexts::sharedInstance().game.ReplaceDailyQuestLoot(0);
        ExpectLegible("DailyQuestLootPopup");
        Quit();
    }
}

TEST_F(ScreensTest, TheLogoPrefersAPictureMadeForTheLanguage) {
    assets.Write("art/menu/Logo_Spanish.svg",
                 R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
    LaunchToMenu();
    const auto& logo = player->Until("Brevanor MainMenu/Logo").RequireComponent<engine::Image>();

    for (const auto& [language, sprite] :
         {std::pair{"Spanish", "menu/Logo_Spanish"}, {"German", "menu/Logo"}}) {
        Contexts::sharedInstance().app.ReplaceLanguage(language);
        player->Frame();
        EXPECT_EQ(logo.GetSprite(), engine::Resources::Current().Require<engine::Sprite>(sprite));
    }
}

} // namespace
} // namespace Tolvane
