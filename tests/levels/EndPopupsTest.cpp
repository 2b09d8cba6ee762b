// The popups at the end of a level.
#include "drive/Sight.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "journeys/Legible.h"
#include "levels/FlowTest.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

using namespace testing;
using EndPopupsTest = FlowTest;

// A popup opens some time after its end. Within that time a new level must call it off, and a
// later end must take the place of an earlier one.
TEST_F(EndPopupsTest, OnlyTheEndThatCameLastOpensItsPopupAndNoneOverANewLevel) {
    LaunchToLevel();
    Game().isLevelComplete(true);
    player->Wait(0.5F);
    StartLevel(0);
    // Three seconds are well past the moment at which the popup would have opened.
    player->Wait(3);
    EXPECT_FALSE(Drive::IsShown(CompletePopup));
    Quit();

    LaunchToLevel();
    EXPECT_EQ(Saved(), "0 0 0");
    Game().isLevelFailed(true);
    player->Wait(0.5F);
    Game().isLevelComplete(true);
    // The whole 3 seconds have to go by without the fail popup, and in the same time the other
    // popup comes up for the next check.
    EXPECT_FALSE(player->RunUntil([] { return Drive::IsShown(FailPopup); }, 3));
    EXPECT_TRUE(Drive::IsShown(CompletePopup));
}

TEST_F(EndPopupsTest, NoButtonTakesATapBeforeItCanBeSeen) {
    // The check below wants no tappable button anywhere, so the bottom bar, with buttons of its
    // own, is put off to a level that the test does not reach.
    Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 99})");
    LaunchToLevel();
    Lose();
    player->Wait(1);
    EXPECT_THAT(Drive::AllTappable(), IsEmpty());
    // The tap can go through only once the button takes one, so this also shows that the buttons
    // do wake up later.
    GoOn();
    Win();
    player->Wait(1);
    EXPECT_THAT(Drive::AllTappable(), IsEmpty());
}

// Settings and win popup are made to open in the same frame, the case in which it is least certain
// which lies on top and gets the back key.
TEST_F(EndPopupsTest, TheBackKeyClosesSettingsThatOpenJustAsTheWinPopupDoes) {
    // This looks for the entity that asks for the popup, which exists before the popup is on
    // screen. Drive::IsShown would notice it too late for the timing below.
    const auto isPopupAskedFor = [] {
        const auto views = Game().GetGroup(GameMatcher::Asset());
        return std::ranges::any_of(views,
                                   [](GameEntity view) { return view.asset().Value == CompletePopup; });
    };
    LaunchToLevel();
    Drive::Solve(*player);
    ASSERT_FALSE(isPopupAskedFor()) << "the popup waits for the win to be seen";
    player->Tap("PauseButton");
    ASSERT_TRUE(player->RunUntil([] { return Drive::FindTappable("SettingsButton") != nullptr; }));

    // The finger lifts in the frame after the popup was asked for, so that both open in the same frame.
    const engine::Vec2 point = Drive::WindowRect(*Drive::FindTappable("SettingsButton")).Center();
    using Kind = platform::WindowEvent::Kind;
    // The finger goes down before the popup is asked for and lifts after. The settings open on the
    // lift, so its moment decides when they do.
    player->Send({.Type = Kind::PointerDown, .X = point.x, .Y = point.y});
    ASSERT_TRUE(player->RunUntil(isPopupAskedFor));
    player->Send({.Type = Kind::PointerUp, .X = point.x, .Y = point.y});
    player->Wait(1);
    ASSERT_TRUE(Drive::FindTappable("SettingsScreen/BackButton")) << "the settings lie over the popup";

    // The first back closes the settings alone, and the popup's button can be reached again.
    Play("back \n wait 1");
    EXPECT_FALSE(Drive::IsShown("SettingsScreen"));
    EXPECT_TRUE(Drive::FindTappable("ContinueButton"));
    Play("back \n wait 1");
    EXPECT_TRUE(Drive::IsShown(CompletePopup)) << "the popup is left only by its button";
    GoOn();
    // The reward is not fixed here, so the stored coins are compared with the balance in the
    // running game.
    EXPECT_EQ(Saved(), "1 1 " + std::to_string(Game().currency().Value));
}

TEST_F(EndPopupsTest, TheLevelScreensButtonsLeadNowhereBetweenTheEndAndItsPopup) {
    // A screen opened then would lie under the popup, and what began on it (a spin of the gumball machine,
    // a challenge) would go on there: the spin's prize would open over the won level's piece.
    static constexpr const char* Piece = "PuzzlePopup";
    // Progress and launch order matter: what is stored and configured here is what the launch
    // finds.
    StoreProgress(30, 30);
    // The fixture turns picture puzzles off, and this test needs their button.
    Configure("Brevanor Config", R"({"PuzzleFeatureEnabled": true})");
    LaunchToLevel();
    SetAds(platform::SdkMode::Fails);
    const std::array<std::pair<const char*, const char*>, 4> buttons{{
        {"SkinButton", "Brevanor SkinScreen"},
        {"PuzzleButton", "AllPuzzlesScreen"},
        {"ChallengesButton", "Brevanor ChallengesScreen"},
        {"IdleWorldButton", "IdleUi"},
    }};
    // Four buttons, each after a win and after a loss, make eight rounds in one launch.
    for (const auto& [button, screen] : buttons) {
        SCOPED_TRACE(button);
        for (const bool isWon : {true, false}) {
            // The round before may still be closing its popup or starting the next level. Without
            // this wait, the end seen below could be the old one.
            ASSERT_TRUE(player->RunUntil([] {
                return !LevelService::HasLevelEnded() && !ModalService::Instance().HasAnyModalUi() &&
                       Drive::FindTappable("PauseButton");
            })) << Drive::DescribeScene();
            // Win and Lose of the fixture would wait for the popup, and the tap has to fall before
            // it opens.
            if (isWon) {
                Drive::Solve(*player);
            } else {
                Drive::Pull(*player, 2);
            }
            ASSERT_TRUE(player->RunUntil([] { return LevelService::HasLevelEnded(); }));
            player->Tap(button);
            // A win on a level with a piece shows the piece first.
            const char* const popup = isWon ? CompletePopup : FailPopup;
            ASSERT_TRUE(player->RunUntil([popup] { return Drive::IsShown(popup) || Drive::IsShown(Piece); }));
            // Both are asked: whether the game holds the screen as open, and whether it is in
            // sight. One that was opened under the popup must not slip through.
            EXPECT_FALSE(ViewGameContextExtension::IsOpen(Game(), screen));
            EXPECT_FALSE(Drive::IsShown(screen));
            // The piece has a ContinueButton too, so the tap names it by its path. GoOn then finds
            // the button of the complete popup.
            if (Drive::IsShown(Piece)) {
                Play("tap \"PuzzlePopup/ContinueButton\" \n until \"Brevanor LevelCompletePopup\"");
            }
            GoOn();
        }
    }
}

// With the hint and skip popup switched off, another popup opens. Lose waits for the usual one, so
// the steps are written out here.
TEST_F(EndPopupsTest, ThePlainFailPopupRestartsToo) {
    Configure("Brevanor LevelConfig", R"({"EnableHintAndSkipFailPopup": false})");
    LaunchToLevel();
    Play("pull 2 \n tap \"Brevanor LevelFailPopup/ContinueButton\" \n gone \"Brevanor LevelFailPopup\"");
    EXPECT_EQ(Outcome(), "open");
}

// The popups are opened directly, without a win. Each still moves the game on by one level, hence
// 2 and 2 with no coins.
TEST_F(EndPopupsTest, ThePopupsThatPayNothingGoOnToo) {
    LaunchToLevel();
    for (const char* popup : {"Levels/CompletePopup", "Brevanor AllLevelsCompletePopup"}) {
        ViewGameContextExtension::CreateGamePopup(Game(), popup);
        GoOn();
    }
    EXPECT_EQ(Saved(), "2 2 0");
}

// The title is a list split at commas, with blanks trimmed and empty entries dropped. ", Yes  ,,"
// leaves the single entry "Yes", so the choice is certain; ", ," leaves nothing, and the label
// stays empty.
TEST_F(EndPopupsTest, ATitleIsOneTrimmedEntryOfItsListAndAnEmptyListGivesNone) {
    assets.Write("texts/base.txt", "LevelComplete.Title = , Yes  ,,\nLevelFail.Title = , ,\n");
    LaunchToLevel();
    const auto title = [this](const char* popup) {
        player->Wait(2);
        return player->Until(popup).Find("Title")->RequireComponent<UiLabel>().Text();
    };
    Lose();
    EXPECT_EQ(title(FailPopup), "");
    GoOn();
    Win();
    EXPECT_EQ(title(CompletePopup), "Yes");
}

class EndPopupsByLanguageTest : public EndPopupsTest, public testing::WithParamInterface<std::string> {};

TEST_P(EndPopupsByLanguageTest, EveryTextFitsInEveryLanguage) {
    // Besides checking the labels under a view, this keeps a picture of it for each language and
    // shape.
    const auto expectLegible = [this](const char* view) {
        player->Wait(2.5F);
        for (const UiLabel* label : player->Until(view).GetComponentsInChildren<UiLabel>()) {
            SCOPED_TRACE(label->gameObject().Path() + ": " + label->Text());
            // Three kinds of text are refused: an empty one, one that looks like a key, such as
            // LevelFail.Title, and one with a dollar sign left in it.
            EXPECT_THAT(label->Text(), Not(MatchesRegex("|[A-Z][A-Za-z]+\\.[A-Z][A-Za-z.]+|.*[$].*")));
            EXPECT_FALSE(label->Label->Overflows());
            // A label may shrink its text to fit, so not overflowing is not enough: the size must
            // also stay at 30 or more.
            EXPECT_GE(label->Label->Layout().Size(), 30);
        }
        KeepShot(*player, view);
    };
    UseFixedReward();
    InEachShape(options, GetParam(), [&] {
        // Stored anew for each shape, since the win further down moves the progress on. The level
        // label counts from 1, so it shows the three-digit number 888.
        StoreProgress(887, 19);
        LaunchToLevel();
        expectLegible("Brevanor GameUi");
        Lose();
        expectLegible(FailPopup);
        // The words on the hint and the skip are short: they stand at their size, not shrunk to fit.
        for (const char* button : {"HintNextLevelButton", "SkipNextLevelButton"}) {
            ExpectFullSize(fmt::format("{}/Card/{}/Face/Label", FailPopup, button));
        }
        GoOn();
        expectLegible("Brevanor BottomUi");
        Win();
        expectLegible(CompletePopup);
        ViewGameContextExtension::CreateGamePopup(Game(), "Brevanor AllLevelsCompletePopup");
        expectLegible("Brevanor AllLevelsCompletePopup");
        // The next shape launches the game afresh.
        Kill();
    });
}

// The star marks, the words and the two buttons share one card, and the length of the words
// changes with the language, so their rectangles are checked against each other in each one.
TEST_P(EndPopupsByLanguageTest, AStarLevelsFailPopupSetsItsMarksApartFromItsWordsAndButtonsInEveryLanguage) {
    UseLevels({"TwoPins", "TwoPins"});
    Configure("Brevanor Config", R"({"EnableStarLevel": true, "StarLevelMinLevel": 1, "StarLevelSwitch": 100,
        "EnableStarLevelTrackerFailPopup": true})");
    const auto rectOf = [](const char* name) { return Drive::WindowRect(*Drive::FindShown(name)); };
    InEachShape(options, GetParam(), [&] {
        LaunchToLevel();
        Drive::Pull(*player, 2);
        engine::GameObject& popup = player->Until("Brevanor LevelFailStarLevelGiftPopup");
        // The hint and the skip come in whole, later than the words: no grey card waits for them.
        Play("wait 0.8");
        // The picture is taken before ExpectLegible, so that it catches the card at an early
        // moment.
        const engine::Picture early = player->Pixels();
        for (const char* button : {"Card/HintNextLevelButton", "Card/SkipNextLevelButton"}) {
            const engine::Vec2 middle = Drive::WindowRect(*popup.Find(button)).Center();
            // The pixels lie row by row with 4 bytes each. In a picture 1000 wide, the point (10,
            // 2) starts at byte (2 * 1000 + 10) * 4 = 8040.
            const std::uint8_t* const pixel =
                &early.Pixels[(static_cast<std::size_t>(middle.y) * early.Width +
                               static_cast<std::size_t>(middle.x)) *
                              4];
            // The differences of the three channels from the grey of the card are added up. A
            // pixel that is 20 off in each comes to 60 and still counts as grey.
            EXPECT_GT(std::abs(pixel[0] - 0xB4) + std::abs(pixel[1] - 0xB0) + std::abs(pixel[2] - 0xC6), 60)
                << button << " shows its grey card before its face";
        }
        ExpectLegible(*player, "Brevanor LevelFailStarLevelGiftPopup");
        ExpectFullSize("Brevanor LevelFailStarLevelGiftPopup/Card/HintNextLevelButton/Face/Label");
        ExpectFullSize("Brevanor LevelFailStarLevelGiftPopup/Card/SkipNextLevelButton/Face/Label");
        std::vector<engine::Rect> marks;
        for (const engine::Image* image :
             player->Until("CycleMarks").GetComponentsInChildren<engine::Image>()) {
            engine::GameObject& mark = image->gameObject();
            // Only marks in sight count; a hidden one may lie anywhere.
            if ((mark.Name().starts_with("M") || mark.Name() == "Star") && Drive::IsShown(mark)) {
                marks.push_back(Drive::WindowRect(mark));
            }
        }
        // With no marks, the loop below would pass without checking anything.
        ASSERT_FALSE(marks.empty());
        for (const engine::Rect& mark : marks) {
            for (const char* other : {"Card/Subtitle", "HintNextLevelButton", "SkipNextLevelButton"}) {
                EXPECT_TRUE(mark.Intersection(rectOf(other)).IsEmpty()) << other;
            }
        }
        Kill();
    });
}

// The empty first argument leaves the test names without a prefix. Both tests above run once for
// each shipped language.
INSTANTIATE_TEST_SUITE_P(, EndPopupsByLanguageTest, testing::ValuesIn(ShippedLanguages()), NameOfLanguage);

} // namespace
} // namespace Tolvane
