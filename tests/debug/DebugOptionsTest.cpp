// The developer options: each changes what it says through the ordinary components, and with its subsystem
// away it does nothing.
#include "ads/AdService.h"
#include "debug/SROptions.h"
#include "model/config/DailyQuestsConfig.h"
#include "model/values/PuzzlePack.h"
#include "quests/QuestTest.h"
#include "quests/daily/DailyQuestService.h"
#include "services/localization/LanguageUtil.h"

namespace Tolvane {
namespace {

using namespace testing;

// The tests look options up by name in SROptions, run or set them, let one frame pass and compare
// the game's entities, stored values or reported events. Start comes before Run, Set and Get
// because it creates the options, and before Puzzle and Building because they add entities to the
// launched game. Features and configuration are settled before that launch.
class DebugOptionsTest : public QuestTest {
protected:
    DebugOptionsTest() {
        options.Platform.DeveloperFeatures = {"quests", "debug"};
        UseLevels(std::vector<std::string>(8, "TwoPins"), {"TwoPins", "TwoPins", "TwoPins"});
        StoreProgress(5, 5);
        // The puzzles of these tests are their own, made by hand.
        ConfigureForFixture(
            "Brevanor Config",
            R"({"PuzzleFeatureEnabled": false, "EnableWeekendMuseum": false, "PuzzlePacks": []})");
    }

    // The option must exist and be an action, not a property. A failed ASSERT leaves only this
    // helper, so the test goes on to its next line. The frame at the end lets the game's systems
    // react before the caller checks anything.
    void Run(const char* name) {
        const DebugOption* option = _options->Find(name);
        ASSERT_NE(option, nullptr) << name;
        ASSERT_FALSE(option->IsProperty()) << name;
        option->Run();
        player->Frame();
    }
    // The value is handed over as it is; any limit is applied by the option itself, so a test can
    // pass one outside the range.
    void Set(const char* name, int value) {
        const DebugOption* option = _options->Find(name);
        ASSERT_NE(option, nullptr) << name;
        option->Set(value);
        player->Frame();
    }
    // The lookup is used without a check, so the name has to be that of an existing property.
    int Get(const char* name) const { return _options->Find(name)->Get(); }

    void Start() {
        LaunchToLevel();
        _options = std::make_unique<SROptions>(Shared());
    }

    /// A puzzle of that many pieces, as the puzzle catalogue makes one.
    static GameEntity Puzzle(int pack, int index, int pieces) {
        auto data = std::make_shared<Brevanor::PuzzleData>();
        // The pieces are left at their defaults, since the options under test depend on how many
        // there are.
        data->Pieces.resize(pieces);
        const GameEntity puzzle = Game().CreateEntity();
        puzzle.AddPuzzleIndex(pack, index);
        puzzle.AddPuzzleData(data);
        // An empty state means that no piece has been unlocked yet.
        puzzle.AddPuzzleState({});
        return puzzle;
    }
    /// A building of the idle world at a level.
    static GameEntity Building(int island, int index, int level, int maxLevel) {
        const GameEntity building = Game().CreateEntity();
        building.AddIdleBuilding(island, 0, index);
        building.AddIdleStructureLevel(level);
        building.AddIdleStructureMaxLevel(maxLevel);
        return building;
    }

    // Null until Start has run.
    std::unique_ptr<SROptions> _options;
};

TEST_F(DebugOptionsTest, TheOptionsStandUnderTheirCategoriesInOrder) {
    Start();
    std::vector<std::string> categories;
    for (const DebugOption& option : _options->Options()) {
        // Only neighbouring repeats are merged, so a category whose options were split by another
        // one would appear twice and fail the comparison.
        if (categories.empty() || categories.back() != option.Category) {
            categories.push_back(option.Category);
        }
    }
    EXPECT_THAT(categories,
                ElementsAre("Challenges", "Currency", "Idle", "Levels", "Puzzle", "Quest", "Skins", "Ads",
                            "Firebase", "Game Switcher", "Gdpr", "Localization", "Notifications", "Recording",
                            "UserData", "DailyQuests", "Hammer", "Idle Gold Rush", "Star Levels"));
}

TEST_F(DebugOptionsTest, CurrenciesAreSetWithinTheirRangeAndGrowWithoutOverflow) {
    Start();
    Set("Currency", 0);
    EXPECT_EQ(Game().currency().Value, 1) << "the range starts at 1";
    // Each run adds 5000, so two runs on top of 1 make 10001.
    Run("AddCurrency");
    Run("AddCurrency");
    EXPECT_EQ(Game().currency().Value, 10001);
    // This is one below the largest int, so adding 5000 has to stop at 2147483647 and not wrap to
    // a negative number.
    Set("Currency", 2147483646);
    Run("AddCurrency");
    EXPECT_EQ(Game().currency().Value, 2147483647);
    // Resetting goes to 0, which Set cannot reach because it stops at 1.
    Run("ResetCurrency");
    EXPECT_EQ(Get("Currency"), 0);
    Set("Hammer", 2147483646);
    Run("AddHammer");
    EXPECT_EQ(Game().hammer().Value, 2147483647);
    Run("ResetHammer");
    EXPECT_EQ(Get("Hammer"), 0);
}

TEST_F(DebugOptionsTest, PuzzlesTakeNoMorePiecesThanTheyHave) {
    Start();
    // Two puzzles in each of two packs show which one of a pack an option touches, and the sizes
    // of nine and four show that it reads the puzzle's own count.
    const GameEntity first = Puzzle(0, 0, 9);
    const GameEntity second = Puzzle(0, 1, 9);
    const GameEntity museum = Puzzle(4, 0, 4);
    const GameEntity museumSecond = Puzzle(4, 1, 4);
    const auto pieces = [](GameEntity puzzle) { return puzzle.puzzleState().Value.size(); };
    Run("UnlockAllPuzzles");
    EXPECT_EQ(pieces(first), 9);
    EXPECT_EQ(pieces(museum), 4) << "the museum's pictures have four pieces";
    // All puzzles are full at this point, so the option has to take pieces back: the first goes
    // from 9 to 7 and the second keeps its 9.
    Run("AlmostUnlockAllPuzzlesForRV");
    EXPECT_EQ(pieces(first), 7);
    EXPECT_EQ(pieces(second), 9);
    Run("AlmostUnlockAllPuzzles");
    EXPECT_EQ(pieces(first), 8);
    // The piece left out is number 2, not the last one, so the state is a list of piece indexes
    // and not just a count.
    EXPECT_THAT(museum.puzzleState().Value, ElementsAre(0, 1, 3));
    EXPECT_EQ(pieces(museumSecond), 4);
    // The flag is set by hand so that LockAllPuzzles can be seen to clear it along with the
    // pieces.
    first.isPuzzleCompleted(true);
    Run("LockAllPuzzles");
    EXPECT_EQ(pieces(first), 0);
    EXPECT_FALSE(first.isPuzzleCompleted());
}

TEST_F(DebugOptionsTest, IdleStructuresAreResetAndMaxedIslandByIsland) {
    Start();
    // Two islands of the world's own, or of these if it has none.
    Building(7, 0, 1, 5);
    Building(8, 0, 0, 7);
    const auto structures = [] {
        return Game()
            .GetGroup(
                GameMatcher::AllOf(GameMatcher::IdleStructureLevel(), GameMatcher::IdleStructureMaxLevel()))
            .GetEntities();
    };
    // Collects the islands that still have a building below its maximum; structures that are not
    // buildings are passed over. The set is sorted, so its first element is the lowest unfinished
    // island.
    const auto unfinishedIslands = [&structures] {
        std::set<int> islands;
        for (const GameEntity structure : structures()) {
            if (structure.hasIdleBuilding() &&
                structure.idleStructureLevel().Value < structure.idleStructureMaxLevel().Value) {
                islands.insert(structure.idleBuilding().IslandIndex);
            }
        }
        return islands;
    };
    Run("ResetAllIdleStructures");
    const std::set<int> islands = unfinishedIslands();
    // Fewer than two islands would send std::next past the end of the set further down.
    ASSERT_GE(islands.size(), 2);
    // Each run finishes the lowest unfinished island. With islands 7 and 8 alone, the set goes
    // from {7, 8} to {8} and then to empty.
    Run("MaxNextBuildings");
    EXPECT_EQ(unfinishedIslands(), std::set<int>(std::next(islands.begin()), islands.end()));
    Run("MaxNextBuildings");
    EXPECT_EQ(unfinishedIslands(), std::set<int>(std::next(islands.begin(), 2), islands.end()));
    // Starting again from zero lets the loop below show that MaxAllBuildings leaves the other
    // structures at 0.
    Run("ResetAllIdleStructures");
    Run("MaxAllBuildings");
    EXPECT_TRUE(unfinishedIslands().empty());
    for (const GameEntity structure : structures()) {
        EXPECT_EQ(structure.idleStructureLevel().Value,
                  structure.hasIdleBuilding() ? structure.idleStructureMaxLevel().Value : 0);
    }
    Run("MaxAllStructures");
    for (const GameEntity structure : structures()) {
        EXPECT_EQ(structure.idleStructureLevel().Value, structure.idleStructureMaxLevel().Value);
    }
}

TEST_F(DebugOptionsTest, QuestsAndDailyQuestsAreCompletedAndRolled) {
    Start();
    // The 2 in the option's name reaches QuestOf(1), as the helper counts from zero; QuestOf(0)
    // has to stay open.
    Run("CompleteQuestsCategory2");
    EXPECT_TRUE(QuestOf(1).isQuestCompleted());
    EXPECT_TRUE(QuestOf(1).hasQuestCooldown()) << "with its collection's cooldown";
    EXPECT_FALSE(QuestOf(0).isQuestCompleted());
    Run("CompleteAllQuests");
    EXPECT_TRUE(QuestOf(0).isQuestCompleted() && QuestOf(2).isQuestCompleted());

    Run("AllCompleted");
    const QuestVersion& version = *DailyQuestService::Version(Shared().config.dailyQuests());
    for (const DailyTask& task : Game().todaysDailyQuests().Value) {
        EXPECT_EQ(task.Progress, DailyQuestService::FindQuest(version, task.Key)->Target);
        // The tasks are finished but not collected, so their rewards can still be claimed.
        EXPECT_FALSE(task.Collected);
    }
    // Three stars with the first reward already taken: FillBar has to raise the stars to 50
    // without clearing that flag.
    Game().ReplaceDailyQuestState(3, true, false, false);
    Run("FillBar");
    EXPECT_EQ(Game().dailyQuestState().Stars, 50);
    EXPECT_TRUE(Game().dailyQuestState().Collected1);
    Run("RollNewQuests");
    EXPECT_EQ(Game().dailyQuestState().Stars, 0);
    EXPECT_TRUE(std::ranges::all_of(Game().todaysDailyQuests().Value,
                                    [](const DailyTask& t) { return t.Progress == 0; }));
}

TEST_F(DebugOptionsTest, LanguagesGoRoundTheEndsAndAForeignOneFallsBackToBase) {
    Start();
    const std::vector<std::string_view> languages = LanguageUtil::GetImplementedLanguages();
    // With a single language, going round the ends would change nothing and prove nothing.
    ASSERT_GE(languages.size(), 2);
    Shared().app.ReplaceLanguage(std::string(languages.back()));
    Run("NextLang");
    EXPECT_EQ(Shared().app.language().Value, languages.front());
    Run("PreviousLang");
    EXPECT_EQ(Shared().app.language().Value, languages.back());
    // KeysLang switches to a language outside the implemented list, so NextLang has no neighbour
    // to step to and lands on "base".
    Run("KeysLang");
    Run("NextLang");
    EXPECT_EQ(Shared().app.language().Value, "base");
}

TEST_F(DebugOptionsTest, ServicesAndStoredDataFollowTheirOptions) {
    Start();
    Run("DisableAds");
    EXPECT_TRUE(Shared().app.areAdsDisabled() && Shared().app.areRewardedVideosDisabled());
    Run("EnableAds");
    EXPECT_FALSE(Shared().app.areAdsDisabled() || Shared().app.areRewardedVideosDisabled());
    Run("FakeHighRevenue");
    EXPECT_EQ(AdService::Instance().FakeRevenue, FakeRevenueStatus::High);
    Run("DisableFakeRevenue");
    EXPECT_EQ(AdService::Instance().FakeRevenue, FakeRevenueStatus::Disable);
    Run("ForceGdprPopup");
    EXPECT_EQ(Stored("Cheats.Gdpr.ForceGdprPopup"), "1");
    Run("RemoveForceGdprPopup");
    EXPECT_EQ(Stored("Cheats.Gdpr.ForceGdprPopup"), "absent");
    Run("ShowMediationDebugger");
    // The placeholder is closed and seen to be gone before the next options run, so it cannot
    // cover what they open.
    Play("until \"DebuggerPlaceholder\" \n wait 0.6 \n tap \"DebuggerPlaceholder/ContinueButton\" \n gone "
         "\"DebuggerPlaceholder\"");
    EXPECT_EQ(Reported("ads", "show_mediation_debugger", {}).size(), 1U);
    Run("ScheduleNotification");
    // The expected text is the title, a space and a due time five seconds ahead of the player's
    // clock.
    EXPECT_THAT(Reported("notifications", "schedule", {"title", "due_utc"}),
                Contains(fmt::format("Title {}", player->UtcNow().AddSeconds(5).ToString())));
    Run("LevelFail");
    EXPECT_TRUE(Game().isLevelFailed());
    Set("ChallengesCompleted", 0);
    Run("Record");
    player->Until("RecordingPopup");
    // Stopped before its first frame, it raises nothing.
    _options->Find("StartCrashlyticsTester")->Run();
    // Start and stop are called on the options directly because the Run helper would play a frame
    // between them.
    _options->Find("StopCrashlyticsTester")->Run();
    Play("wait 0.1");
    EXPECT_TRUE(All("CrashlyticsTester").empty());
    // This comes last because it wipes the stored data that earlier steps rely on.
    Run("DeleteUserData");
    EXPECT_TRUE(Prefs().All().empty() || !Prefs().HasKey("Brevanor.CompletedLevels"));
}

TEST_F(DebugOptionsTest, TheKeysOpenThePanelWhoseOptionsAct) {
    Start();
    Play("key \"F1\" \n until \"DebugOptionsPanel\" \n wait 1");
    // Backspace removes one character before the 2 is typed, and the value takes effect only when
    // the button is tapped.
    Play("tap \"ChallengesCompleted/Value\" \n key \"Backspace\" \n type \"2\" \n tap "
         "\"ChallengesCompleted/Button\"");
    std::vector<int> completed;
    for (const GameEntity challenge : Game().GetGroup(GameMatcher::ChallengeState()).GetEntities()) {
        if (challenge.challengeState().Value == ChallengeState::Completed) {
            completed.push_back(challenge.challengeLevel().Value);
        }
    }
    // ElementsAre also checks the order, so the group has to hand out its challenges by rising
    // level.
    EXPECT_THAT(completed, ElementsAre(0, 1)) << "the first two normal challenges";
}

TEST_F(DebugOptionsTest, WithTheirSubsystemsAwayTheOptionsDoNothing) {
    // This replaces the fixture's list before the launch, so quests are away while the debug
    // feature stays.
    options.Platform.DeveloperFeatures = {"debug"};
    Start();
    for (const DebugOption& option : _options->Options()) {
        const std::string& name = option.Name;
        // These leave the game or the level, or break on purpose.
        if (name == "StartCrashlyticsTester" || name == "DeleteUserData" || name == "Unload" ||
            option.Category == "Levels" || name == "RestartChallenge" || name == "ChallengeLevel" ||
            name == "ShowInterstitial" || name == "ShowRewardedVideo" || name == "Record") {
            continue;
        }
        SCOPED_TRACE(name);
        if (option.IsProperty()) {
            // Writing a property's own value back runs its setter without the test having to
            // choose a value for it.
            option.Set(option.Get());
        } else {
            option.Run();
        }
        player->Frame();
    }
    EXPECT_FALSE(Game().hasTodaysDailyQuests());
    EXPECT_TRUE(Game().GetGroup(GameMatcher::QuestData()).GetEntities().empty());
    // Errors logged by the options are taken off the log first, so the last second of play starts
    // with none pending.
    log.TakeUnhandledErrors();
    Play("wait 1");
}

} // namespace
} // namespace Tolvane
