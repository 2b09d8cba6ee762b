// The app's screens in every language, and pictures that follow the language.
#include "drive/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "journeys/GameTest.h"
#include "journeys/Legible.h"
#include "services/localization/Localization.h"
#include "services/rating/AppRating.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace Tolvane {
namespace {

/// In pixels, between parts that must not touch.
constexpr float MinimumGap = 8;

/// Of a rectangle that shows a picture, the least share of pixels that differ plainly from its middle's.
constexpr float SmallestPictureShare = 0.2F;

/// The share of the pixels in the rectangle whose colour is far from that at its middle: none for a blank.
float ShareUnlikeItsMiddle(const engine::Picture& picture, engine::Rect rect) {
    constexpr int FarApart = 60;
    const auto pixel = [&](int x, int y) {
        return &picture
                    .Pixels[(static_cast<std::size_t>(y) * picture.Width + static_cast<std::size_t>(x)) * 4];
    };
    const int x0 = std::max(0, int(rect.Min.x));
    const int y0 = std::max(0, int(rect.Min.y));
    const int x1 = std::min(int(picture.Width), int(rect.Max.x));
    const int y1 = std::min(int(picture.Height), int(rect.Max.y));
    if (x1 <= x0 || y1 <= y0) {
        return 0;
    }
    const std::uint8_t* const middle = pixel((x0 + x1) / 2, (y0 + y1) / 2);
    int unlike = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* const at = pixel(x, y);
            unlike +=
                int(std::abs(at[0] - middle[0]) + std::abs(at[1] - middle[1]) + std::abs(at[2] - middle[2]) >
                    FarApart);
        }
    }
    return float(unlike) / float((x1 - x0) * (y1 - y0));
}

/// How many glyphs of a laid-out text stand on each of its lines, from the top.
std::vector<int> GlyphsByLine(const engine::TextLayout& layout) {
    constexpr float SameBaseline = 0.01F;
    std::vector<float> baselines;
    std::vector<int> counts;
    for (const engine::TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
        const auto line = std::ranges::find_if(
            baselines, [&glyph](float y) { return std::abs(y - glyph.Origin.y) < SameBaseline; });
        if (line == baselines.end()) {
            baselines.push_back(glyph.Origin.y);
            counts.push_back(1);
        } else {
            ++counts[std::size_t(line - baselines.begin())];
        }
    }
    // Lines go down, so the highest baseline is the first line.
    std::vector<std::size_t> order(baselines.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order,
                      [&baselines](std::size_t a, std::size_t b) { return baselines[a] > baselines[b]; });
    std::vector<int> byLine;
    for (const std::size_t line : order) {
        byLine.push_back(counts[line]);
    }
    return byLine;
}

class ScreensTest : public GameTest {
protected:
    ScreensTest() {
        TurnPicturePuzzlesOff();
        // The skin popup, which the gift box's popups replace.
        ConfigureForFixture("Brevanor Config", R"({"EnableGiftBox": false})");
    }

    void ExpectLegible(std::string_view view) { Tolvane::ExpectLegible(*player, view); }
};

/// The screens in one language, which is the parameter.
class ScreensByLanguageTest : public ScreensTest, public testing::WithParamInterface<std::string> {
protected:
    void InEachShape(const std::function<void()>& look) { Tolvane::InEachShape(options, GetParam(), look); }
};

TEST_P(ScreensByLanguageTest, EveryTextFitsInEveryLanguage) {
    Configure("App Config", R"({"LatestAppVersion": "99.0"})");
    InEachShape([&] {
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
    });
}

TEST_P(ScreensByLanguageTest, EveryTextOfThePuzzlesFitsInEveryLanguage) {
    // Two small packs of blank pictures, the museum's last.
    std::string packs;
    for (const char* name : {"Stars", "Sea", "Sweets", "Garden", "Museum Weekend"}) {
        packs +=
            fmt::format(R"({}{{"Name": "{}", "Puzzles": [{{"Name": "{} 1", "Pieces": ["", "", "", ""]}}]}})",
                        packs.empty() ? "" : ",", name, name);
    }
    Configure("Brevanor Config", fmt::format(R"({{"PuzzleFeatureEnabled": true, "EnableWeekendMuseum": true,
        "PuzzlePacks": [{}], "ExpPuzzlePack": {{"Puzzles": [{{"Name": "e", "Pieces": [""]}}]}}}})",
                                             packs));
    // 10 January 2026 is a Saturday, on which the museum opens with the first level played.
    options.StartTime = engine::DateTime{2026, 1, 10, 12, 0, 0};
    const platform::PreferenceValues fresh = stored;
    InEachShape([&] {
        stored = fresh;
        LaunchToMenu();
        Play("tap \"PlayButton\"");
        ExpectLegible("WeekendMuseumIntroPopup");
        Play("tap \"WeekendMuseumIntroPopup/ContinueButton\" \n gone \"WeekendMuseumIntroPopup\" \n wait 1");
        EXPECT_TRUE(Drive::IsShown("WeekendMuseumProgress"));
        KeepShot(*player, "WeekendMuseumProgress");
        GameContext& game = Contexts::sharedInstance().game;
        for (const char* view : {"WeekendMuseumIntroPopup", "AllPuzzlesScreen", "PuzzlesScreen"}) {
            ViewGameContextExtension::CreateGamePopup(game, view);
            ExpectLegible(view);
            player->Back();
            player->Gone(view);
        }
        ViewGameContextExtension::CreateGameScreen(game, "PuzzlesCollectionScreen")
            .ReplaceSelectedPuzzleCollection("Sweets");
        ExpectLegible("PuzzlesCollectionScreen");
        ViewGameContextExtension::CreateGamePopup(game, "PuzzlePopup")
            .ReplaceSelectedPuzzle(PuzzleIndexData{2, 0});
        ExpectLegible("PuzzlePopup");
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, EveryTextAboutPrivacyFitsInEveryLanguage) {
    InEachShape([&] {
        LaunchToMenu();
        for (const char* view : {"GdprPopup", "GdprOptOutPopup", "GdprOptOutConfirmationScreen",
                                 "GdprDetailsPopup", "GdprPrivacyPolicyPopup", "GdprAdvertisingPartnersPopup",
                                 "GdprAnalyticsPartnersPopup", "GdprAccessDataPopup", "GdprDeleteDataPopup",
                                 "GdprFailPopup", "ConsentAlertPrePopup1", "ConsentAlertPrePopup2"}) {
            ViewGameContextExtension::CreateAppPopup(Contexts::sharedInstance().game, view);
            ExpectLegible(view);
        }
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, TheBarUnderThePuzzleAndTheBannerFitInEveryLanguage) {
    Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 0})");
    InEachShape([&] {
        LaunchToLevel();
        // The bar comes back on a level that is tried again.
        player->Tap("RestartButton");
        ExpectLegible("Brevanor BottomUi");
        // The words on the hint and the skip stand at their size, not shrunk to fit.
        for (const char* button : {"HintButton", "SkipButton"}) {
            ExpectFullSize(fmt::format("Brevanor BottomUi/Buttons/{}/Face/Label", button));
        }
        ExpectLegible("BannerPlaceholder");
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, TheSkinsFitInEveryLanguage) {
    // The skin to win bears the longest name of the shipped progress skins in most languages, which its
    // button carries.
    Configure("Brevanor SkinsConfig", R"({"MarbleSkins": [
      {"Id": "BallDefault", "UnlockedByDefault": true, "Mesh": "Sphere"}, {"Id": "BallCoins", "Mesh": "Sphere"},
      {"Id": "BallLevel", "UnlockType": "Level", "UnlockOrder": 50, "Mesh": "Sphere"},
      {"Id": "BallBuy", "UnlockType": "Buy", "UnlockOrder": 500, "Mesh": "Sphere"},
      {"Id": "BallTime", "UnlockType": "Time", "UnlockOrder": 5000, "Mesh": "Sphere"},
      {"Id": "BallVideo", "UnlockType": "RewardedRandom", "Mesh": "Sphere"},
      {"Id": "BallWon", "UnlockType": "Progress", "LocalizedName": "SkinProgress.Skin.Theme.Nightcity",
       "Icon": "skins/ThemeNightcity", "Mesh": "Sphere"}]})");
    Configure("Brevanor Config", R"({"EnableFirstProgressionSkinFree": false})");
    // The same level each time, whose coins may be multiplied, and the same skin to win.
    stored["Brevanor.CompletedLevels"] = std::int64_t{3};
    stored["Brevanor.Skin.Progress"] = std::int64_t{90};
    const platform::PreferenceValues fresh = stored;
    InEachShape([&] {
        stored = fresh;
        LaunchToLevel();
        Play("tap \"SkinButton\" \n wait 1");
        ExpectLegible("Brevanor SkinScreen");
        // The first page's name, the gumball machine's, shrinks on one line rather than break in two.
        const UiLabel& title = Drive::FindShown("Brevanor SkinScreen/Title")->RequireComponent<UiLabel>();
        EXPECT_EQ(title.Label->Layout().LineCount(), 1) << title.Text();
        Play("back \n gone \"Brevanor SkinScreen\" \n solve \n until \"LoseSkinButton\" \n wait 1");
        ExpectLegible("Brevanor LevelCompleteSkinPopup");
        Tolvane::ExpectReadable(*player, "Brevanor LevelCompleteSkinPopup");
        // The card shows the skin's picture, not a blank.
        const engine::Rect icon = Drive::WindowRect(player->Until("SkinProgress/ImageGroup/Icon"));
        EXPECT_GE(ShareUnlikeItsMiddle(player->Pixels(), icon), SmallestPictureShare);
        // A button of two lines breaks beside the skin's name, which stands whole on a line of its own:
        // "Prendre / Ville la nuit", "Stadtlichter / holen".
        const UiLabel& take =
            Drive::FindShown("ShowOnComplete/GetSkinButton/Label")->RequireComponent<UiLabel>();
        if (const std::vector<int> lines = GlyphsByLine(take.Label->Layout()); lines.size() > 1) {
            const std::u32string name =
                engine::DecodeUtf8(Contexts::sharedInstance().app.localization().value->Item(
                    "SkinProgress.Skin.Theme.Nightcity"));
            const auto letters =
                int(std::ranges::count_if(name, [](char32_t letter) { return letter != U' '; }));
            EXPECT_TRUE(lines.front() == letters || lines.back() == letters) << take.Text();
        }
        // Passed up, the skin gives way to the offer to multiply the coins, which keeps clear of its bar.
        Play("tap \"LoseSkinButton\" \n until \"BonusButton\" \n wait 1");
        const engine::Rect bar = Drive::WindowRect(player->Until("SkinProgress/Bar"));
        const engine::Rect offer = Drive::WindowRect(player->Until("BonusButton"));
        EXPECT_GE(offer.Min.y - bar.Max.y, MinimumGap);
        Tolvane::ExpectReadable(*player, "Brevanor LevelCompleteSkinPopup");
        Quit();
    });
}

/// How much of a prize popup's card the prize's picture takes in height at the least.
constexpr float SmallestPrizeShare = 0.28F;

TEST_P(ScreensByLanguageTest, TheDailyQuestsFitInEveryLanguage) {
    options.Platform.DeveloperFeatures = {"quests"};
    InEachShape([&] {
        stored["Brevanor.CompletedLevels"] = std::int64_t{5};
        stored["Brevanor.HighestLevel"] = std::int64_t{5};
        LaunchToMenu();
        Play("tap \"DailyQuestsButton\"");
        ExpectLegible("DailyQuestPopup");
        Contexts::sharedInstance().game.ReplaceDailyQuestLoot(0);
        ExpectLegible("DailyQuestLootPopup");
        // The way on comes in once the chest has shown what it gave.
        Play("until \"DailyQuestLootPopup/Card/CompleteGroup/RewardedButton\" \n wait 1");
        ExpectReadable(*player, "DailyQuestLootPopup");
        // The prize fills the card's middle, between the title and its words, and is not lost in it.
        const engine::Rect card = Drive::WindowRect(*Drive::FindShown("DailyQuestLootPopup/Card"));
        const engine::Rect title = Drive::WindowRect(*Drive::FindShown("DailyQuestLootPopup/Card/Title"));
        const engine::Rect prize =
            Drive::WindowRect(*Drive::FindShown("DailyQuestLootPopup/RewardGroup/Icon"));
        const engine::Rect words =
            Drive::WindowRect(*Drive::FindShown("DailyQuestLootPopup/RewardGroup/RewardText"));
        EXPECT_LE(title.Max.y, prize.Min.y);
        EXPECT_LE(prize.Max.y, words.Min.y);
        EXPECT_GE(prize.Height(), card.Height() * SmallestPrizeShare);
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, EveryTextOfTheGoldRushFitsInEveryLanguage) {
    Configure("Idle Config", R"({"MinLevelForIdleGoldRush": 6, "UpgradedIdleRequirement": 0})");
    stored["Brevanor.CompletedLevels"] = std::int64_t{6};
    stored["Brevanor.HighestLevel"] = std::int64_t{6};
    const platform::PreferenceValues fresh = stored;
    InEachShape([&] {
        stored = fresh;
        LaunchToMenu();
        // The offer comes a moment after the world opens, and its countdown after a video.
        Play("tap \"Brevanor MainMenu/IdleWorldButton/Button\" \n until \"IdleGoldRushIntroPopup\"");
        ExpectLegible("IdleGoldRushIntroPopup");
        // Saying no comes last.
        Play("wait 3");
        ExpectReadable(*player, "IdleGoldRushIntroPopup");
        Play(
            "tap \"IdleGoldRushIntroPopup/Card/StartButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n"
            "until \"IdleGoldRushUi/Running\" \n wait 2");
        ExpectLegible("IdleGoldRushUi");
        ExpectReadable(*player, "IdleGoldRushUi");
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, TheIslandAndItsBuildPanelFitInEveryLanguage) {
    stored["Brevanor.CompletedLevels"] = std::int64_t{6};
    stored["Brevanor.HighestLevel"] = std::int64_t{6};
    stored["Game.Currency"] = std::int64_t{500};
    InEachShape([&] {
        LaunchToMenu();
        Play("tap \"Brevanor MainMenu/IdleWorldButton/Button\" \n until \"Islands/Island-1/Area 1\"");
        ExpectLegible("IdleUi");
        Play("tap \"Islands/Island-1/Area 1\"");
        ExpectLegible("IdleBuildUi");
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, TheIslandsRemindersTheLivesAndTheChestsFitInEveryLanguage) {
    stored["Brevanor.CompletedLevels"] = std::int64_t{6};
    stored["Brevanor.HighestLevel"] = std::int64_t{6};
    InEachShape([&] {
        LaunchToMenu();
        // A popup's title on two lines fills its box and presses against the words below it.
        for (const auto& [popup, titled] :
             std::initializer_list<std::pair<const char*, bool>>{{"IdleReminderIntroPopup", true},
                                                                 {"IdleReminderIntroGiftPopup", true},
                                                                 {"IdleReminderTutorial1Popup", false},
                                                                 {"LifeStorePopupView", true},
                                                                 {"NoAdsPopup", true},
                                                                 {"ChestsPopup", true}}) {
            ViewGameContextExtension::CreateGamePopup(Contexts::sharedInstance().game, popup);
            ExpectLegible(popup);
            if (titled) {
                const auto& title =
                    player->Until(std::string(popup) + "/Title").RequireComponent<engine::Text>();
                EXPECT_EQ(title.Layout().LineCount(), 1) << popup << ": " << title.GetText();
            }
        }
        Quit();
    });
}

TEST_P(ScreensByLanguageTest, TheTimeTrialFitsInEveryLanguage) {
    options.Platform.DeveloperFeatures = {"events"};
    assets.Write("BrevanorLevels/_names.json",
                 R"({"LevelNames": ["Fixtures/TwoPins"], "EventLevelNames": ["Fixtures/TwoPins"]})");
    Configure("Brevanor EventLevelsConfig",
              R"({"EventStartTime": "2026-01-01,10:00", "EventEndTime": "2026-02-01,10:00"})");
    InEachShape([&] {
        stored["Brevanor.CompletedLevels"] = std::int64_t{14};
        stored["Brevanor.HighestLevel"] = std::int64_t{14};
        LaunchToMenu();
        ExpectLegible("EventLevels");
        Play("tap \"EventLevels/Active\"");
        ExpectLegible("EventLevels Screen");
        Play("tap \"StartButton\"");
        ExpectLegible("Brevanor EventLevelsGameUi");
        ExpectLegible("Brevanor EventLevelsGameUiTimeView");
        GameContext& game = Contexts::sharedInstance().game;
        ViewGameContextExtension::CreateGamePopup(game, "EventLevelsCompletePopup");
        ExpectLegible("EventLevelsCompletePopup");
        // Its way on, and the fail popup's, come in after the rest.
        Play("until \"EventLevelsCompletePopup/ContinueButton\" \n wait 1");
        ExpectReadable(*player, "EventLevelsCompletePopup");
        Play(
            "wait 2 \n tap \"EventLevelsCompletePopup/ContinueButton\" \n gone \"EventLevelsCompletePopup\"");
        ViewGameContextExtension::CreateGamePopup(game, "EventLevelsFailPopup");
        ExpectLegible("EventLevelsFailPopup");
        Play("until \"EventLevelsFailPopup/ContinueButton\" \n wait 1");
        ExpectReadable(*player, "EventLevelsFailPopup");
        Play("tap \"EventLevelsFailPopup/ContinueButton\" \n gone \"EventLevelsFailPopup\"");
        Quit();
    });
}

INSTANTIATE_TEST_SUITE_P(, ScreensByLanguageTest, testing::ValuesIn(ShippedLanguages()), NameOfLanguage);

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
