// The challenges screen: its groups, a group's cells, the preview list, the hard tab, and the ways in and
// out.
#include "challenges/ChallengePlayTest.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/screen/ChallengeUiView.h"
#include "challenges/screen/GroupChallengeUiView.h"
#include "challenges/screen/GroupViews.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "journeys/Legible.h"
#include "ui/animations/UiAnimation.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using namespace testing;

constexpr ChallengeDifficulty Hard = ChallengeDifficulty::Hard;

/// Twenty-five challenges, against moves and time in turn, that no level reached so far opens.
class ChallengesScreenTest : public ChallengePlayTest {
protected:
    // With groups of ten this gives two full groups and a short last one, 21–25, whose count runs
    // to 5.
    static constexpr int Count = 25;

    // Sets everything up before a launch, and a test that needs other settings calls Configure
    // again before its own launch. The preview covers five challenges, which is why tests of the
    // group page first complete ten.
    ChallengesScreenTest() {
        std::vector<std::string> challenges;
        std::string unlockLevels;
        std::string costs;
        for (int index = 0; index < Count; ++index) {
            challenges.emplace_back(index % 2 == 0 ? "ThreeMoves" : "TenSeconds");
            // The comma goes before each entry but the first, giving "100,101" and so on up to
            // "124", because a list with an empty piece is rejected as a whole. The same cost text
            // serves as the rewards too.
            unlockLevels += (index == 0 ? "" : ",") + std::to_string(100 + index);
            costs += index == 0 ? "50" : ",50";
        }
        UseLevels({"TwoPins"}, challenges);
        Configure("Brevanor ChallengeConfig",
                  fmt::format(R"({{"HardChallengesEnabled": true, "EnableChallengeFreeRetry": true,
                      "PreviewLevels": 5, "ChallengeDivisionSize": 10, "HardChallengeUnlockLevel": 10,
                      "RemoteUnlockLevels": "{}", "RemoteCosts": "{}", "RemoteRewards": "{}"}})",
                              unlockLevels, costs, costs));
    }

    // The range excludes its end, and indices count from 0 while the cells count from 1: from 0 to
    // 10 sets the challenges shown as 1 to 10.
    static void SetStates(int from, int to, ChallengeState state, ChallengeDifficulty difficulty = {}) {
        for (int index = from; index < to; ++index) {
            Challenge(index, difficulty).ReplaceChallengeState(state);
        }
    }
    // Opens the screen by a direct call, not through a button, and gives it a second to settle
    // before anything is read or tapped.
    void OpenScreen() {
        OpenChallengesScreen(Contexts::sharedInstance());
        Play("wait 1");
    }
    // Call it only while the screen is shown, since the found object is dereferenced at once. Look
    // it up again after the screen has been closed and reopened.
    static GroupChallengeUiView& TheScreen() {
        return *Drive::FindShown(Screen)->GetComponent<GroupChallengeUiView>();
    }
    /// The rows of the group page, each as its kind, its title and, if it has one, its count.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const engine::Transform* row : Drive::FindShown("Body/Groups/Content")->transform().Children()) {
            const engine::GameObject& object = row->gameObject();
            // Inactive children of the content are no rows for the player, so they must not turn
            // up in the expected lists.
            if (!object.ActiveSelf()) {
                continue;
            }
            // A full row reads "GroupUnlocked Challenges 11–20 0/10 !": the object's name, then
            // its title and count in the order of the labels, then the mark. A row without such
            // labels is just its name, as "GroupNext" is.
            std::string text = object.Name();
            for (const UiLabel* part : object.GetComponentsInChildren<UiLabel>()) {
                const std::string path = part->gameObject().Path();
                // Labels are chosen by the end of their path, so other texts in a row do not reach
                // the result.
                if (path.ends_with("/Title") || path.ends_with("/Bar/Percent")) {
                    text += " " + part->Text();
                }
            }
            // The mark is looked for on unlocked groups alone, since the other kinds of row lack
            // this view.
            if (const auto* group = object.GetComponent<GroupUnlockedView>();
                group && group->Notification->Active()) {
                text += " !";
            }
            rows.push_back(text);
        }
        return rows;
    }
    /// The cells of the challenge page, each as its number, and the preview list's end as its texts.
    static std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (const engine::Transform* cell :
             Drive::FindShown("Body/Challenges/Content")->transform().Children()) {
            const engine::GameObject& object = cell->gameObject();
            if (!object.ActiveSelf()) {
                continue;
            }
            // An active child that is no challenge cell is taken for the end of the preview list
            // and must have that view. It yields one entry such as "3 / 5, Beat 2 more to unlock".
            if (const auto* view = object.GetComponent<ChallengeUiView>()) {
                cells.push_back(view->ChallengeUi->ChallengeLevelLabel->Text());
            } else {
                const auto& end = object.RequireComponent<FakeChallengeView>();
                cells.push_back(end.ProgressLabel->Text() + ", " + end.LockLabel->Text());
            }
        }
        return cells;
    }
    // The position is 1 at the top of the list and falls as the list scrolls down.
    static float ListPosition() {
        return Drive::FindShown("Body/Challenges")
            ->GetComponent<engine::ScrollRect>()
            ->VerticalNormalizedPosition();
    }
};

TEST_F(ChallengesScreenTest, GroupsShowTheirCountsAndTheNextGroupIsMarked) {
    LaunchToLevel();
    SetStates(0, 10, ChallengeState::Completed);
    // Index 13 is challenge 14. This one failure is enough to make 11–20 an unlocked group, though
    // it adds nothing to the group's count of completed ones.
    Challenge(13).ReplaceChallengeState(ChallengeState::Failed);
    OpenScreen();
    EXPECT_THAT(Rows(),
                ElementsAre("GroupDone Challenges 1–10 10/10", "GroupUnlocked Challenges 11–20 0/10 !",
                            "GroupNext", "GroupLocked Challenges 21–25"))
        << "with nothing to buy or play, the first group with a failed challenge is the next";

    // An available challenge that costs exactly the balance is the next thing to do, in the last group.
    Game().ReplaceCurrency(50);
    // Completing the failed challenge raises its group to 1/10 and takes away its reason for the
    // mark, which then has to move to the last group.
    Challenge(13).ReplaceChallengeState(ChallengeState::Completed);
    Challenge(22).ReplaceChallengeState(ChallengeState::Available);
    Game().ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    Play("wait 0.2");
    EXPECT_THAT(Rows(), ElementsAre("GroupDone Challenges 1–10 10/10", "GroupUnlocked Challenges 11–20 1/10",
                                    "GroupUnlocked Challenges 21–25 0/5 !", "GroupNext"));
}

TEST_F(ChallengesScreenTest, AGroupOpensOnItsFirstOpenChallengeAndBackLeavesItWithoutAnAd) {
    LaunchToLevel();
    SetStates(0, 10, ChallengeState::Completed);
    // Three completed challenges at the head of the second group make index 13 its fourth cell, on
    // which the scroll position below is worked out.
    SetStates(10, 13, ChallengeState::Completed);
    Challenge(13).ReplaceChallengeState(ChallengeState::Available);
    OpenScreen();
    player->TapAt(Drive::WindowRect(*Drive::FindShown("GroupLocked")).Center());
    Play("wait 0.5");
    EXPECT_TRUE(Drive::IsShown("Body/Groups")) << "a locked group does not open";

    Play("tap \"GroupUnlocked\" \n wait 0.1");
    // An open group is known by the index of its first challenge, so the second group of ten is 10
    // and the first is 0. With no group open the value is -1.
    EXPECT_EQ(TheScreen().ActiveGroup(), 10);
    EXPECT_THAT(Cells(), ElementsAre("11", "12", "13", "14", "15", "16", "17", "18", "19", "20"));
    // The cells can be read soon after the tap, but the list is still on its way to the open
    // challenge and needs this time to come to rest.
    Play("wait 1.2");
    // Three of ten cells lie above the target, so the position is 1 - 0.3 + 0.01 = 0.71. A
    // neighbouring cell would be 0.1 off, far outside the tolerance of 0.005.
    EXPECT_NEAR(ListPosition(), 1 - 3.0F / 10 + 0.01F, 0.005F) << "the fourth cell is the first to play";

    Play("tap \"BackButton\" \n wait 0.5");
    EXPECT_EQ(TheScreen().ActiveGroup(), -1);
    EXPECT_TRUE(Drive::IsShown("Body/Groups"));
    // The list was left at about 0.71 in the other group, so a position of 1 here also shows that
    // the old scroll is not carried over.
    Play("tap \"GroupDone\" \n wait 1.5");
    EXPECT_FLOAT_EQ(ListPosition(), 1) << "nothing to play in a done group: no scroll";
}

TEST_F(ChallengesScreenTest, ALockedGroupShakesAtATapAndOpensNothing) {
    LaunchToLevel();
    SetStates(0, 10, ChallengeState::Completed);
    OpenScreen();
    // The swing has to go out by more than 3 and end within 0.5 of rest, so a row that stays still
    // fails, and so does one left askew.
    const Swing swing = TapAndWatch("GroupLocked");
    EXPECT_GT(swing.Widest, 3) << "none of its challenges is open yet";
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(TheScreen().ActiveGroup(), -1);
    EXPECT_TRUE(Drive::IsShown("Body/Groups"));
}

// The expected cells double as a switch: an empty list means that the group page is expected in
// place of the preview.
struct PreviewCase {
    int previewLevels;
    int completed;
    /// The cells' numbers and the end's texts; none when the groups show.
    std::vector<std::string> cells;

    friend void PrintTo(const PreviewCase& test, std::ostream* out) {
        *out << test.previewLevels << " shown, " << test.completed << " completed";
    }
};

class ChallengePreviewTest : public ChallengesScreenTest, public WithParamInterface<PreviewCase> {};

TEST_P(ChallengePreviewTest, TheFirstChallengesShowUntilEnoughAreCompleted) {
    const PreviewCase& test = GetParam();
    Configure("Brevanor ChallengeConfig", fmt::format(R"({{"PreviewLevels": {}}})", test.previewLevels));
    LaunchToLevel();
    SetStates(0, test.completed, ChallengeState::Completed);
    OpenScreen();
    // No group is open in the preview either, so -1 does not tell it from the group page. The
    // visibility of the groups does.
    EXPECT_EQ(TheScreen().ActiveGroup(), -1);
    EXPECT_EQ(Drive::IsShown("Body/Groups"), test.cells.empty());
    if (test.cells.empty()) {
        return;
    }
    EXPECT_EQ(Cells(), test.cells);
    // The hard tab's lock stays on its own page.
    Play("tap \"TabArea/Hard\" \n wait 0.3");
    EXPECT_TRUE(Drive::IsShown("Body/HardLock"));
    Play("tap \"TabArea/Normal\" \n wait 0.3");
    EXPECT_FALSE(Drive::IsShown("Body/HardLock"));
    // Reading the cells again after the round trip through the hard tab catches a list that was
    // filled twice or left empty.
    EXPECT_EQ(Cells(), test.cells);
}

// Gives one entry more than the count, because the end of the list comes after the last number: a
// count of 5 yields "1" to "5" and then the end's texts.
std::vector<std::string> Numbers(int count, std::string end) {
    std::vector<std::string> cells;
    for (int number = 1; number <= count; ++number) {
        cells.push_back(std::to_string(number));
    }
    cells.push_back(std::move(end));
    return cells;
}

// The end's texts follow from the numbers: 5 - 3 leaves 2 to beat, and 99 is cut to the 25 that
// exist, leaving 22. A preview of 0 shows the groups with nothing completed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengePreviewTest,
    Values(PreviewCase{5, 3, Numbers(5, "3 / 5, Beat 2 more to unlock")},
           // More than there are challenges shows them all, and all of them completed open the groups.
           PreviewCase{99, 3, Numbers(25, "3 / 25, Beat 22 more to unlock")}, PreviewCase{99, 25, {}},
           PreviewCase{0, 0, {}}));

TEST_F(ChallengesScreenTest, TheHardTabWaitsForNormalChallengesAndTheHeaderFollowsTheSettings) {
    LaunchToLevel();
    // Nine completed is one short of the ten that the hard tab asks for, hence "9/10". Index 9 is
    // completed later as the tenth.
    SetStates(0, 9, ChallengeState::Completed);
    OpenScreen();
    Play("tap \"TabArea/Hard\" \n wait 0.3");
    EXPECT_EQ(Game().currentChallengeDifficulty().Value, Hard);
    EXPECT_TRUE(Drive::IsShown("Body/HardLock"));
    EXPECT_EQ(Drive::TextOf("HardLock/Progress/Label"), "9/10");
    EXPECT_FALSE(Drive::IsShown("Body/Groups/Content/Challenges/GroupLocked"));

    // The tenth challenge is completed while the normal tab is up, so the lock has to be judged
    // afresh when the hard tab is entered again.
    Play("tap \"TabArea/Normal\" \n wait 0.3");
    Challenge(9).ReplaceChallengeState(ChallengeState::Completed);
    Play("tap \"TabArea/Hard\" \n wait 0.3");
    EXPECT_FALSE(Drive::IsShown("Body/HardLock"));
    // Hard challenges have their own states, so their first group is still locked after ten normal
    // wins. None is completed, yet groups show and not a preview, which belongs to the normal tab.
    EXPECT_THAT(Rows(), Contains("GroupLocked Challenges 1–10"));

    // The store opens from the lives.
    Play("tap \"StoreButton\" \n until \"LifeStorePopupView\" \n back \n gone \"LifeStorePopupView\"");
    Quit();

    // The new settings are given between the quit and the next launch. Without hard challenges the
    // tabs go and a plain title stands there, and without lives their counter goes.
    Configure("Brevanor ChallengeConfig", R"({"HardChallengesEnabled": false, "LivesEnabled": false})");
    LaunchToLevel();
    OpenScreen();
    EXPECT_FALSE(Drive::IsShown("TabArea"));
    EXPECT_EQ(Drive::TextOf(std::string(Screen) + "/Title"), "Challenges");
    EXPECT_FALSE(Drive::IsShown("LifeContainer"));
}

TEST_F(ChallengesScreenTest, TheHardLocksMedalStandsWhollyBelowTheTabsInEveryShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The window size is set before the launch, and the quit at the end of the round lets the
        // next shape begin with a launch of its own.
        options.Width = width;
        options.Height = height;
        LaunchToLevel();
        OpenScreen();
        Play("tap \"TabArea/Hard\" \n wait 0.5");
        const engine::Rect tabs = Drive::WindowRect(*Drive::FindShown("TabArea"));
        const engine::Rect medal = Drive::WindowRect(*Drive::FindShown("Body/HardLock/Medal"));
        // Window coordinates grow downwards, so the medal's top edge must be at or below the
        // bottom edge of the tabs. Touching is allowed.
        EXPECT_GE(medal.Min.y, tabs.Max.y);
        Quit();
    }
}

TEST_F(ChallengesScreenTest, TheLevelScreensButtonOpensTheNormalTabAndMarksWhatCanBeUnlocked) {
    // The first two challenges open at level 1, within the stored progress, and the third waits
    // for level 100.
    Configure("Brevanor ChallengeConfig", R"({"RemoteUnlockLevels": "1,1,100"})");
    StoreProgress(3, 3);
    LaunchToLevel();
    // The cost is read from the challenge, so the test holds at whatever price is configured: one
    // coin less shows no badge, and the exact price does.
    const int cost = Challenge(0).challengeCosts().Value;
    Game().ReplaceCurrency(cost - 1);
    Play("wait 0.2");
    EXPECT_FALSE(Drive::IsShown("ChallengesButton/Badge/NotificationBubble"));
    Game().ReplaceCurrency(cost);
    Play("wait 0.2");
    EXPECT_TRUE(Drive::IsShown("ChallengesButton/Badge/NotificationBubble"))
        << "the first challenge is affordable";

    // Set to hard on purpose: otherwise the normal difficulty found after the tap could just be
    // the one from the launch.
    Game().ReplaceCurrentChallengeDifficulty(Hard);
    Play("tap \"ChallengesButton\" \n until \"Brevanor ChallengesScreen\"");
    EXPECT_EQ(Game().currentChallengeDifficulty().Value, ChallengeDifficulty::Normal);
}

TEST_F(ChallengesScreenTest, BackOnTheGroupsClosesTheScreenAfterItsInterstitial) {
    Configure("Brevanor Config", R"({"EnableUiSwitchInterstitials": true})");
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 0})");
    LaunchToLevel();
    SetStates(0, 10, ChallengeState::Completed);
    // The two settings and these ten minutes on the clock come before the screen opens, so that an
    // ad is due when it is left.
    player->MoveClock(600);
    OpenScreen();
    Play("tap \"BackButton\" \n wait 0.5");
    EXPECT_TRUE(Drive::IsShown(ChallengePlayTest::Screen)) << "it waits for the ad";
    Play("tap \"InterstitialPlaceholder/ContinueButton\" \n gone \"Brevanor ChallengesScreen\"");
    EXPECT_THAT(Reported("firebase", "ad_show", {"ad_location"}), Contains("exit_challenge_screen"));
}

TEST_F(ChallengesScreenTest, TheBackKeyStepsBackAsTheBackButtonDoes) {
    LaunchToLevel();
    SetStates(0, 10, ChallengeState::Completed);
    // Both inputs walk the same path. The second round opens the screen anew, which relies on the
    // first having closed it.
    for (const char* back : {"tap \"BackButton\"", "back"}) {
        OpenScreen();
        Play("tap \"GroupDone\" \n wait 0.5");
        ASSERT_EQ(TheScreen().ActiveGroup(), 0) << back;
        Play(fmt::format("{} \n wait 0.5", back));
        // This has to stop the test on failure, because the next line reads the screen's view and
        // needs the screen to be there.
        ASSERT_TRUE(Drive::IsShown(Screen)) << back << " leaves the group, not the screen";
        EXPECT_EQ(TheScreen().ActiveGroup(), -1) << back;
        EXPECT_TRUE(Drive::IsShown("Body/Groups")) << back;
        Play(fmt::format("{} \n gone \"{}\"", back, Screen));
        EXPECT_TRUE(Drive::IsShown("Brevanor GameUi")) << back << " from the groups leaves the screen";
    }
}

class ChallengesScreenByLanguageTest : public ChallengesScreenTest,
                                       public testing::WithParamInterface<std::string> {};

TEST_P(ChallengesScreenByLanguageTest, EveryTextOfTheChallengesFitsInEveryLanguage) {
    // Progress of 120 is past the unlock levels 100 to 113 of the fourteen challenges stored
    // below.
    StoreProgress(120, 120);
    // State 4 is completed and 3 is failed. Twelve wins fill the first group and run two cells
    // into the second, where the failed challenge follows, so one group shows several kinds of
    // cell for the text check.
    for (int index = 0; index < 12; ++index) {
        stored[fmt::format("Brevanor.Challenge.{}.State", index)] = std::int64_t{4};
        stored[fmt::format("Brevanor.Challenge.{}.Score", index)] = std::int64_t{75};
    }
    stored["Brevanor.Challenge.12.State"] = std::int64_t{3};
    // Dated today, the failure is not yet due a free retry. Without a date it would be taken as
    // long past and logged as damaged.
    stored["Brevanor.Challenge.12.FailTime"] = options.StartTime.ToString("yyyy-MM-dd");
    stored["Brevanor.Challenge.13.State"] = std::int64_t{2};
    // The body runs once for each window shape and launches the game itself, so it must end with a
    // quit.
    InEachShape(options, GetParam(), [&] {
        LaunchToMenu();
        ExpectLegible(*player, "Brevanor MainMenu/ChallengeButton");
        // The challenge's name, shrunk to fit, keeps clear of the card's button.
        const engine::Rect name =
            Drive::WindowRect(*Drive::FindShown("Brevanor MainMenu/ChallengeButton/LevelLabel"));
        const engine::Rect action =
            Drive::WindowRect(*Drive::FindShown("Brevanor MainMenu/ChallengeButton/Action"));
        // The button stands to the right of the name, so the gap runs from the name's right edge
        // to the button's left edge.
        EXPECT_GE(action.Min.x - name.Max.x, 6);
        Play("tap \"PlayButton\" \n wait 1 \n tap \"ChallengesButton\"");
        ExpectLegible(*player, Screen);
        // Full lives say so at the size that the time to the next life has.
        ExpectFullSize("LifeContainer/Lives/Timer");
        Play("tap \"GroupUnlocked\"");
        ExpectLegible(*player, Screen);
        // A failed challenge's banner stands clear above what a retry pays.
        const engine::Rect banner = Drive::WindowRect(*Drive::FindShown("Failed/Banner"));
        const engine::Rect reward = Drive::WindowRect(*Drive::FindShown("Failed/Reward/Title"));
        EXPECT_GE(reward.Min.y - banner.Max.y, 4);
        Play("tap \"TabArea/Hard\"");
        ExpectLegible(*player, Screen);
        Quit();
    });
}

TEST_P(ChallengesScreenByLanguageTest, TheMenuCardsPlayButtonSaysPlayAtFullSizeInEveryLanguage) {
    StoreProgress(120, 120);
    for (int index = 0; index < 12; ++index) {
        stored[fmt::format("Brevanor.Challenge.{}.State", index)] = std::int64_t{4};
    }
    // No challenge is stored as failed here, unlike in the test above, so the card has its play
    // button to offer.
    stored["Brevanor.Challenge.12.State"] = std::int64_t{2};
    InEachShape(options, GetParam(), [&] {
        LaunchToMenu();
        Play("wait 1");
        // The card's pill is the smallest button that carries a word, next to an icon.
        ExpectFullSize("Brevanor MainMenu/ChallengeButton/Action/PlayButton/Label");
        Quit();
    });
}

// Both language tests draw on the list of shipped languages, so a language added there is checked
// here without a change.
INSTANTIATE_TEST_SUITE_P(, ChallengesScreenByLanguageTest, testing::ValuesIn(ShippedLanguages()),
                         NameOfLanguage);

} // namespace
} // namespace Tolvane
