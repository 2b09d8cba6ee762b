// The reminder that leads a player into the idle world, played through taps: when its intro opens, its three
// steps to the first building, and that the pins are never left held, whatever way a step goes.
#include "drive/Sight.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "journeys/Legible.h"
#include "levels/FlowTest.h"

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* Intro = "IdleReminderIntroPopup";
constexpr const char* Step1 = "IdleReminderTutorial1Popup";
constexpr const char* Step2 = "IdleReminderTutorial2Popup";
constexpr const char* Step3 = "IdleReminderTutorial3Popup";

/// The shipped world, whose open button shows from the level with index 4, and the reminder switched on.
class IdleReminderTest : public FlowTest {
protected:
    IdleReminderTest() {
        UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins"});
        StoreProgress(3, 3);
        stored["Game.Currency"] = std::int64_t{40};
        UseReminder(R"("EnableIdleReminderSkip": true)");
    }

    void UseReminder(const std::string& extra) const {
        Configure("Brevanor Config", R"({"EnableIdleReminder": true, )" + extra + "}");
    }
    /// Wins the level before the world's, so that the next one opens the intro.
    void WinToIntro(const char* intro = Intro) {
        LaunchToLevel();
        Win();
        GoOn();
        player->Until(intro);
    }
    void Tap(const std::string& name, float wait = 0.5F) {
        Play(fmt::format("tap \"{}\"\nwait {}", name, wait));
    }
    /// Taps the control that a step has cut out.
    void Follow(const char* step) {
        player->Until(step, 15);
        Play("wait 2.5");
        Tap(fmt::format("{}/PopupRect/Button", step), 1);
    }
    static int Open(const char* popup) {
        int count = 0;
        for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
            count += entity.asset().Value == popup && !entity.isDestroyed();
        }
        return count;
    }
    static GameEntity FirstBuilding() { return Game().GetEntityWithIdleBuilding(0, 0, 0); }
    static std::string Bubble(const char* step, const char* label = "DescLabel") {
        return engine::FindAmong(engine::Scene::Current().Roots(), fmt::format("{}/{}", step, label))
            ->RequireComponent<engine::Text>()
            .GetText();
    }
    /// All that a step's bubble says: its heading, if it has one, and its words.
    static std::string Words(const char* step) { return Bubble(step, "Heading") + "\n" + Bubble(step); }
    /// The reminder's steps as reported; the levels' own tutorial reports under the same event.
    static Lines Steps() {
        Lines steps;
        for (const platform::EventRecord& event : Events("firebase", "tutorial_complete")) {
            if (const auto step = event.Params.find("tutorial_step"); step != event.Params.end()) {
                steps.push_back(std::get<std::string>(step->second));
            }
        }
        return steps;
    }
};

TEST_F(IdleReminderTest, LeadsFromTheLevelIntoTheWorldAndThroughThreeStepsToTheFirstBuilding) {
    WinToIntro();
    EXPECT_TRUE(Game().isInputBlock()) << "the pins wait for the reminder";
    Tap("BuildButton");
    EXPECT_TRUE(Game().isIdleReminderRunning());
    Follow(Step1);
    EXPECT_TRUE(Game().isIdleWorld());
    EXPECT_FALSE(Game().isInputBlock());

    player->Until(Step2, 15);
    const std::string area = Words(Step2);
    Follow(Step2);
    ASSERT_TRUE(Game().hasIdleAreaSelected());
    player->Until(Step3);
    EXPECT_EQ(Game().currency().Value, 100) << "enough coins for the first building";
    EXPECT_EQ(Bubble(Step3), "Tap here to build and start earning coins.");
    // The area and its buy button share the words of the catalogue, so each step's heading tells them apart.
    EXPECT_EQ(area, "Your island\nTap here to build and start earning coins.");
    EXPECT_EQ(Words(Step3), "Let's build\nTap here to build and start earning coins.");
    Follow(Step3);
    EXPECT_EQ(FirstBuilding().idleStructureLevel().Value, 1);
    EXPECT_LT(Game().currency().Value, 100);
    EXPECT_FALSE(Game().isIdleReminderRunning());
    EXPECT_EQ(Prefs().GetInt("Idle.Reminded"), 1);
    EXPECT_THAT(Steps(), ElementsAre("00_idle_popup", "01_go_idle_world", "02_build_first_building"));

    // Done for good: the world's next visit and the reminder's level bring no step again.
    Quit();
    StoreProgress(3, 3);
    LaunchToLevel();
    Win();
    GoOn();
    Play("wait 2");
    EXPECT_EQ(Open(Intro), 0);
}

class IdleReminderByLanguageTest : public IdleReminderTest,
                                   public testing::WithParamInterface<std::string> {};

TEST_P(IdleReminderByLanguageTest, TheIntroAndEveryStepCanBeReadInEveryLanguage) {
    const platform::PreferenceValues fresh = stored;
    InEachShape(options, GetParam(), [&] {
        stored = fresh;
        WinToIntro();
        ExpectLegible(*player, Intro);
        Tap("BuildButton");
        for (const char* step : {Step1, Step2, Step3}) {
            player->Until(step, 15);
            Play("wait 2.5");
            ExpectLegible(*player, step);
            ExpectReadable(*player, step);
            // The spot that a step lights is whole on the screen, the island button's at the edge too, and so
            // is every bubble; over the build panel the bubble keeps above the panel's sheet.
            const engine::Rect spot = Drive::WindowRect(*Drive::FindShown(fmt::format("{}/PopupRect", step)));
            const engine::Rect bubble =
                Drive::WindowRect(*Drive::FindShown(fmt::format("{}/PopupRect/InfoPopupView/Bubble", step)));
            const engine::Rect window{
                {0, 0}, {static_cast<float>(options.Width), static_cast<float>(options.Height)}};
            EXPECT_TRUE(window.Contains(spot.Min) && window.Contains(spot.Max))
                << step << " lights a spot from " << spot.Min.x << " " << spot.Min.y << " to " << spot.Max.x
                << " " << spot.Max.y;
            EXPECT_TRUE(window.Contains(bubble.Min) && window.Contains(bubble.Max)) << step;
            if (step == Step3) {
                EXPECT_GE(Drive::WindowRect(*Drive::FindShown("IdleBuildUi/Panel")).Min.y - bubble.Max.y, 8);
            }
            Tap(fmt::format("{}/PopupRect/Button", step), 1);
        }
        Quit();
    });
}

INSTANTIATE_TEST_SUITE_P(, IdleReminderByLanguageTest, testing::ValuesIn(ShippedLanguages()), NameOfLanguage);

TEST_F(IdleReminderTest, TheFirstStepCutsOutTheIslandButtonAtItsPlaceInTheRow) {
    // The button shows only from this level, so the row has not yet laid it out when the step opens.
    WinToIntro();
    Tap("BuildButton");
    player->Until(Step1);
    Play("wait 1");
    const engine::Vec2 island =
        Drive::WindowRect(*Drive::FindShown("Brevanor GameUi/IdleWorldButton")).Center();
    const engine::Vec2 cutout =
        Drive::WindowRect(*Drive::FindShown(fmt::format("{}/PopupRect", Step1))).Center();
    EXPECT_NEAR(cutout.x, island.x, 2);
    EXPECT_NEAR(cutout.y, island.y, 2);
}

struct StartCase {
    std::string name;
    int level;
    std::string config;
    bool isReminded;
    bool opens;

    friend void PrintTo(const StartCase& test, std::ostream* out) { *out << test.name; }
};

class IdleReminderStartTest : public IdleReminderTest, public WithParamInterface<StartCase> {};

TEST_P(IdleReminderStartTest, OpensOnlyAtTheLevelBeforeTheWorldsAndOnlyUntilDone) {
    const StartCase& test = GetParam();
    UseReminder(test.config);
    stored["Idle.Reminded"] = std::int64_t{test.isReminded};
    LaunchToLevel();
    StartLevel(test.level);
    player->Wait(1);
    EXPECT_EQ(Open(Intro), test.opens ? 1 : 0);
    EXPECT_EQ(Game().isInputBlock(), test.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleReminderStartTest,
    Values(StartCase{"LevelBefore", 3, R"("EnableIdleReminderSkip": true)", false, false},
           StartCase{"ReminderLevel", 4, R"("EnableIdleReminderSkip": true)", false, true},
           StartCase{"LevelAfter", 5, R"("EnableIdleReminderSkip": true)", false, false},
           StartCase{"SwitchedOff", 4, R"("EnableIdleReminder": false)", false, false},
           StartCase{"StoredAsDone", 4, R"("EnableIdleReminderSkip": true)", true, false}),
    [](const TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(IdleReminderTest, OnlyItsOwnButtonsLeadOnAndDecliningIsForGoodWhereAllowed) {
    UseReminder(R"("EnableIdleReminderSkip": false)");
    WinToIntro();
    Play("wait 1\nback\nwait 1");
    EXPECT_EQ(Open(Intro), 1) << "the back key cannot close it";
    EXPECT_FALSE(Drive::IsShown("CancelButton/Label"));
    EXPECT_EQ(Drive::FindTappable("CancelButton"), nullptr)
        << "without the skip the cancel button takes no tap";
    EXPECT_TRUE(Game().isInputBlock());
    Quit();

    UseReminder(R"("EnableIdleReminderSkip": true)");
    StoreProgress(3, 3);
    WinToIntro();
    Tap("CancelButton", 1);
    EXPECT_EQ(Open(Intro), 0);
    EXPECT_FALSE(Game().isInputBlock());
    EXPECT_EQ(Prefs().GetInt("Idle.Reminded"), 1);
}

TEST_F(IdleReminderTest, EveryWayOutOfTheIntroAndTheFirstStepLetsThePinsGo) {
    WinToIntro();
    Tap("BuildButton");
    player->Until(Step1);
    Play("wait 2\nback\nwait 1");
    EXPECT_EQ(Open(Step1), 1) << "the back key cannot close the step";
    EXPECT_TRUE(Game().isInputBlock());
    // Whatever else takes the step away, as a game that is torn down does, frees the pins.
    for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
        if (entity.asset().Value == Step1) {
            entity.isDestroyed(true);
        }
    }
    player->Wait(0.5F);
    EXPECT_FALSE(Game().isInputBlock());

    // A kill in the middle leaves the reminder to do, and nothing held.
    Kill();
    EXPECT_EQ(stored.count("Idle.Reminded") ? std::get<std::int64_t>(stored.at("Idle.Reminded")) : 0, 0);
    StoreProgress(3, 3);
    WinToIntro();
    EXPECT_TRUE(Game().isInputBlock());
}

// The steps point the way and leave the player nowhere else to go: the back key neither closes a step nor the
// world under it.
TEST_F(IdleReminderTest, TheBackKeyLeavesEveryStepAndTheWorldUnderItOpen) {
    WinToIntro();
    Tap("BuildButton");
    for (const char* step : {Step1, Step2, Step3}) {
        player->Until(step, 15);
        Play("wait 2.5\nback\nwait 1");
        EXPECT_EQ(Open(step), 1) << step;
        EXPECT_EQ(Game().isIdleWorld(), step != Step1) << step;
        Tap(fmt::format("{}/PopupRect/Button", step), 1);
    }
    EXPECT_EQ(FirstBuilding().idleStructureLevel().Value, 1);
    EXPECT_FALSE(Game().isIdleReminderRunning());
}

TEST_F(IdleReminderTest, ADevelopersKeyOOpensTheIntroAtOnce) {
    options.Platform.DeveloperFeatures = {"debug"};
    StoreProgress(10, 10);
    LaunchToLevel();
    Play("key \"O\"\nwait 1");
    EXPECT_EQ(Open(Intro), 1);
}

TEST_F(IdleReminderTest, InHammerModeTheLastStepTopsUpHammersToThePriceAndLeavesTheCoins) {
    UseReminder(R"("EnableIdleReminderSkip": true, "EnableHammer": true)");
    stored["Game.Hammer"] = std::int64_t{0};
    WinToIntro();
    Tap("BuildButton");
    Follow(Step1);
    Follow(Step2);
    player->Until(Step3);
    const int price = FirstBuilding().idleCurrencyCosts().Value;
    EXPECT_EQ(Game().hammer().Value, price);
    const int coins = Game().currency().Value;
    Follow(Step3);
    EXPECT_EQ(FirstBuilding().idleStructureLevel().Value, 1);
    EXPECT_EQ(Game().hammer().Value, 0);
    EXPECT_EQ(Game().currency().Value, coins);
}

TEST_F(IdleReminderTest, TheSecondStepGoesWithTheWorldAndComesBackWithIt) {
    Configure("Idle Config", R"({"UseChestSystem": true})");
    WinToIntro("IdleReminderIntroGiftPopup");
    EXPECT_EQ(Open("IdleReminderIntroGiftPopup"), 1) << "chest mode has its own intro";
    EXPECT_EQ(Open(Intro), 0);
    Tap("BuildButton");
    player->Until(Step1);
    EXPECT_EQ(Bubble(Step1), "Visit your island. Its buildings earn stars for you!");
    Follow(Step1);
    player->Until(Step2, 15);
    Play("wait 1");
    Game().CreateEntity().isIdleCloseWorld(true);
    player->Wait(2);
    EXPECT_EQ(Open(Step2), 0);
    EXPECT_FALSE(Game().isIdleReminded());
    Game().CreateEntity().isIdleOpenWorld(true);
    player->Until(Step2, 15);
    EXPECT_EQ(Open(Step2), 1);
}

} // namespace
} // namespace Tolvane
