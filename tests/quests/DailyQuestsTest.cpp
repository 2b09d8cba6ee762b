// Daily quests: the day's five tasks, their stars, the three chests, and the next day.
#include "engine/core/Clock.h"
#include "model/config/DailyQuestsConfig.h"
#include "quests/QuestTest.h"
#include "quests/daily/DailyQuestService.h"

namespace Tolvane {
namespace {

using namespace testing;

// Checks daily quests in a launched game against the live tasks and stars, the stored preferences
// and the reported events. The helpers that read tasks and state ask the game afresh at each call,
// so they need a launch before them and see the new tasks after a roll. Finish() sets progress
// directly, while collecting a task and opening a chest go through taps. Stored values,
// configuration and the start time have to be set before the launch that is to find them.
class DailyQuestsTest : public QuestTest {
protected:
    DailyQuestsTest() { StoreProgress(5, 5); }

    static const QuestVersion& Version() {
        return *DailyQuestService::Version(Shared().config.dailyQuests());
    }
    static std::vector<DailyTask> Tasks() { return Game().todaysDailyQuests().Value; }
    static std::vector<int> Difficulties() {
        std::vector<int> difficulties;
        for (const DailyTask& task : Tasks()) {
            difficulties.push_back(DailyQuestService::DifficultyOf(Version(), task.Key).value());
        }
        return difficulties;
    }
    /// As play would: the task at that place reaches its target.
    static void Finish(int place) {
        // Tasks() returns a copy, so the changed list is put back whole to reach the game. The
        // place must be within the list and its key in the current catalogue, as neither is
        // checked here. The task is then ready, but not collected.
        std::vector<DailyTask> tasks = Tasks();
        tasks[place].Progress = DailyQuestService::FindQuest(Version(), tasks[place].Key)->Target;
        Game().ReplaceTodaysDailyQuests(tasks);
    }
    static std::string State() {
        const DailyQuestStateComponent& state = Game().dailyQuestState();
        // The flags are cast to int because fmt would print a bool as true or false. "15 100"
        // reads as 15 stars, the first chest opened and the other two closed.
        return fmt::format("{} {}{}{}", state.Stars, int(state.Collected1), int(state.Collected2),
                           int(state.Collected3));
    }
    /// Opens a chest and closes what it gave.
    void OpenChest(int chest) {
        // The chest is 1, 2 or 3, the number in its button's name. Waiting until the loot popup is
        // gone keeps it from covering the next chest.
        Play(fmt::format("tap \"Button{}\" \n until \"DailyQuestLootPopup\" \n wait 2", chest));
        Play("tap \"DailyQuestLootPopup/Button\" \n gone \"DailyQuestLootPopup\"");
    }
};

TEST_F(DailyQuestsTest, FiveTasksAreCollectedInAnyOrderForStarsAndThreeChestsAndANewDayRollsAgain) {
    LaunchToMenu();
    EXPECT_THAT(Difficulties(), ElementsAre(0, 0, 1, 1, 2));
    std::set<std::string> types;
    for (const DailyTask& task : Tasks()) {
        types.insert(DailyQuestService::FindQuest(Version(), task.Key)->Type.Value);
    }
    EXPECT_EQ(types.size(), 5) << "no later task shares an earlier one's type";
    EXPECT_EQ(Stored("DailyQuest.Time"), std::to_string(DailyQuestService::UnixNow()));
    EXPECT_THAT(Stored("DailyQuests.Quests"), StartsWith(R"({"DailyTasks":[{"Key":")"));
    // One event stands for the whole set of five tasks, not one for each.
    EXPECT_THAT(Reported("firebase", "daily_task_start", {"previous_progress"}), SizeIs(1));

    // From the hard task to the first easy one; each is taken on the screen as soon as it is finished.
    const int coins = Game().currency().Value;
    // One task at a time is finished and not yet collected, and the check by place shows that the
    // tap took that one. The mixed order keeps a task's place apart from its turn: place 4 is
    // collected first and place 1 last.
    for (const int place : {4, 2, 0, 3, 1}) {
        Finish(place);
        Play("tap \"DailyQuestsButton\" \n until \"DailyQuestPopup\" \n wait 1 \n tap \"Element/Button\" \n "
             "wait 1");
        EXPECT_TRUE(Tasks()[place].Collected) << place;
        Play("back \n gone \"DailyQuestPopup\"");
    }
    EXPECT_EQ(State(), "50 000") << "20 + 10 + 5 + 10 + 5";
    EXPECT_EQ(Stored("DailyQuests.State"),
              R"({"Stars":50,"Collected1":false,"Collected2":false,"Collected3":false})");
    EXPECT_THAT(
        Reported("firebase", "daily_task_complete", {"task_name", "reward_amount", "completion_order"}),
        ElementsAre(fmt::format("{} 20 1", Tasks()[4].Key), fmt::format("{} 10 2", Tasks()[2].Key),
                    fmt::format("{} 5 3", Tasks()[0].Key), fmt::format("{} 10 4", Tasks()[3].Key),
                    fmt::format("{} 5 5", Tasks()[1].Key)));

    // The chests in another order than their own, each once.
    Play("tap \"DailyQuestsButton\" \n until \"DailyQuestPopup\" \n wait 1");
    OpenChest(2);
    OpenChest(1);
    OpenChest(3);
    EXPECT_EQ(State(), "50 111");
    EXPECT_GE(Game().currency().Value, coins + 50 + 100) << "the first two chests pay coins";
    EXPECT_EQ(Drive::FindTappable("Button1"), nullptr) << "an opened chest takes no press";

    // Local midnight brings new tasks within a second, also to the open screen.
    const engine::DateTime now = engine::Clock::Now();
    // From now to the next midnight and one second past it: at 22:00:00 that is 7200 + 1 = 7201
    // seconds, which lands at 00:00:01 of the new day.
    player->MoveClock((now.Date().AddDays(1) - now).TotalSeconds() + 1);
    Play("wait 1.5");
    EXPECT_EQ(State(), "0 000");
    EXPECT_THAT(Tasks(), SizeIs(5));
    EXPECT_TRUE(std::ranges::none_of(Tasks(), &DailyTask::Collected));
    EXPECT_TRUE(DailyQuestService::CheckIfSameDay(std::stoll(Stored("DailyQuest.Time")))) << "the new day's";
    EXPECT_TRUE(Drive::FindTappable("Element/SkipButton") != nullptr) << "the screen shows the new tasks";
}

TEST_F(DailyQuestsTest, AStartOnTheSameDayKeepsTheDayAndOnTheNextRollsAgain) {
    LaunchToMenu();
    // A finished task, 15 stars and an opened chest all differ from a fresh day, so a second roll
    // on the same day could not pass for the kept one.
    Finish(0);
    Game().ReplaceDailyQuestState(15, true, false, false);
    Play("wait 0.1");
    const std::vector<DailyTask> tasks = Tasks();
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Tasks(), tasks);
    EXPECT_EQ(State(), "15 100");
    Quit();
    options.StartTime = options.StartTime.AddDays(1);
    LaunchToMenu();
    EXPECT_EQ(State(), "0 000");
    EXPECT_TRUE(std::ranges::none_of(Tasks(), [](const DailyTask& task) { return task.Progress > 0; }));
    // The first launch rolled tasks and reported them as well, so the one event here is the last
    // launch's own.
    EXPECT_THAT(Reported("firebase", "daily_task_start", {"previous_progress"}), SizeIs(1));
}

TEST_F(DailyQuestsTest, DamagedStoredTasksAndStateAreRolledAgain) {
    // Whole seconds since 1970, worked out from the start time because no game runs yet; 2 January
    // 1970 at 00:00:05 would give 86405.
    const std::string today = std::to_string((options.StartTime - engine::DateTime::UnixEpoch()).Ticks() /
                                             engine::TimeSpan::TicksPerSecond);
    struct Case {
        std::string time, tasks, state;
    };
    // The first two cases carry a time of today, so the damaged tasks or state cause the roll and
    // not a new day. The other two damage the time itself: a word, and a number of twenty digits
    // that is past the range of 64 bits.
    for (const Case& damage : {
             Case{today, R"({"DailyTasks":[{"Key":"NoSuchQuest","Progress":3,"Collected":false}]})", ""},
             Case{today, "{not json", "[1,2"},
             Case{"soon", "", R"({"Stars":"many"})"},
             Case{"99999999999999999999", "", ""},
         }) {
        // Clearing removes what the launch before has stored, and the level progress with it,
        // which is why that is stored again.
        stored.clear();
        StoreProgress(5, 5);
        stored["DailyQuest.Time"] = damage.time;
        if (!damage.tasks.empty()) {
            stored["DailyQuests.Quests"] = damage.tasks;
        }
        if (!damage.state.empty()) {
            stored["DailyQuests.State"] = damage.state;
        }
        LaunchToMenu();
        EXPECT_THAT(Tasks(), SizeIs(5)) << damage.time << " " << damage.tasks;
        EXPECT_EQ(State(), "0 000");
        Play("tap \"DailyQuestsButton\" \n until \"DailyQuestPopup\"");
        Quit();
        log.TakeUnhandledErrors();
    }
}

TEST_F(DailyQuestsTest, AVersionOutOfRangeUsesTheNearestCatalogue) {
    UseDataFolder();
    dataFolder.Write("remote-config.json", R"({"DailyQuests_QuestVersion": 7})");
    LaunchToMenu();
    // The setting keeps its 7, so the nearest catalogue is picked where the setting is used:
    // Difficulties() looks its tasks up through DailyQuestService::Version().
    EXPECT_EQ(Shared().config.dailyQuests().QuestVersion(), 7);
    EXPECT_THAT(Difficulties(), ElementsAre(0, 0, 1, 1, 2));
    log.TakeUnhandledErrors();
}

TEST_F(DailyQuestsTest, PlayAdvancesTasksOfItsTypesUpToTheirTargetsFromTheirLevelOn) {
    // One easy and one normal quest, and no hard one, give two tasks.
    Configure("DailyQuestsConfig",
              R"({"Quests": [{"EasyQuests": [{"Key": "Pins", "Type": {"Value": "PinsPulled"},
        "Target": 3}], "NormalQuests": [{"Key": "Coins", "Type": {"Value": "EarnCoins"}, "Target": 10}],
        "HardQuests": []}]})");
    UseFixedReward();
    const auto progress = [] {
        std::vector<std::string> tasks;
        for (const DailyTask& task : Tasks()) {
            tasks.push_back(fmt::format("{} {}", task.Key, task.Progress));
        }
        return tasks;
    };
    StoreProgress(1, 1);
    LaunchToLevel();
    Win();
    GoOn();
    EXPECT_THAT(progress(), ElementsAre("Pins 0", "Coins 0")) << "below the level of daily quests";
    Quit();
    StoreProgress(5, 5);
    LaunchToLevel();
    Win();
    GoOn();
    // Progress stops at the target: 25 coins against a target of 10 are held at 10, while two pins
    // against 3 stay 2.
    EXPECT_THAT(progress(), ElementsAre("Pins 2", "Coins 10")) << "two pins, and 25 coins of 10";
}

TEST_F(DailyQuestsTest, SkinsCountWhenObtainedAndPiecesWhenPutIntoTheirPuzzle) {
    // Skins that a player does not own yet.
    Configure("Brevanor SkinsConfig", Shipped("config/Brevanor SkinsConfig.json"));
    Configure("DailyQuestsConfig",
              R"({"Quests": [{"EasyQuests": [{"Key": "Skin", "Type": {"Value": "UnlockSkin"},
        "Target": 5}], "NormalQuests": [{"Key": "Piece", "Type": {"Value": "FindPuzzlePiece"}, "Target": 5}],
        "HardQuests": []}]})");
    const auto progress = [] {
        std::vector<int> values;
        for (const DailyTask& task : Tasks()) {
            values.push_back(task.Progress);
        }
        return values;
    };
    LaunchToMenu();
    EXPECT_THAT(progress(), ElementsAre(0, 0)) << "the skins owned from the start are no news";
    const GameEntity skin = Game().GetGroup(GameMatcher::SkinId()).GetEntities().back();
    // Locked first and given a moment, so that the unlock is a change during play, whatever the
    // skin was before.
    skin.isSkinUnlocked(false);
    Play("wait 0.1");
    skin.isSkinUnlocked(true);
    Play("wait 0.1");
    EXPECT_THAT(progress(), ElementsAre(1, 0));
    Quit();
    LaunchToMenu();
    EXPECT_THAT(progress(), ElementsAre(1, 0)) << "a start counts the owned skin no second time";

    const GameEntity puzzle = Game().CreateEntity();
    puzzle.AddPuzzleIndex(9, 0);
    puzzle.AddPuzzleState({});
    Play("wait 0.1");
    Game().ReplacePuzzlePieceReward(PuzzleIndexData{}, 0);
    Play("wait 0.1");
    EXPECT_THAT(progress(), ElementsAre(1, 0)) << "a piece on offer is not yet found";
    // The puzzle goes from no pieces to two in one change, and the task rises by two with it.
    puzzle.ReplacePuzzleState({0, 1});
    Play("wait 0.1");
    EXPECT_THAT(progress(), ElementsAre(1, 2));
}

TEST_F(DailyQuestsTest, ARowOfAnotherDayCollectsNothing) {
    LaunchToMenu();
    Finish(0);
    Play("tap \"DailyQuestsButton\" \n until \"DailyQuestPopup\" \n wait 1");
    // As when a skip video ends after midnight: the tasks are new, and the row still shows the old one.
    const std::string shown = Tasks()[0].Key;
    DailyQuestService::RollNewQuests();
    // With the same first task in both sets the old row would still fit, and the tap would prove
    // nothing.
    ASSERT_NE(Tasks()[0].Key, shown) << "the seed rolls another first task";
    // The new first task is finished too, so a tap applied by place instead of by the shown task
    // would collect it and bring stars.
    Finish(0);
    Play("tap \"Element/Button\" \n wait 0.5");
    EXPECT_EQ(State(), "0 000");
    EXPECT_TRUE(std::ranges::none_of(Tasks(), &DailyTask::Collected));
}

} // namespace
} // namespace Tolvane
