// Level numbers, stored progress and the play record.
#include "levels/FlowTest.h"
#include "levels/PlayRecord.h"
#include "levels/RoundSystems.h"
#include "levels/flow/StartLevelSystem.h"
#include "model/config/EventLevelsConfig.h"

#include <climits>

namespace Tolvane {
namespace {

using namespace testing;

// Each rank pays its own pair of amounts, 300 and 30, 200 and 20, 100 and 10, so a mix-up of ranks
// or of first and repeated wins shows in the numbers.
struct SampleEvent : IEventLevelsConfig {
    void Update() override {}
    int MinLevelForEventLevels() const override { return 0; }
    int GoldRequiredTimesInSeconds() const override { return 0; }
    int GoldFallbackCurrency() const override { return 300; }
    int GoldRepeatCurrency() const override { return 30; }
    int SilverRequiredTimesInSeconds() const override { return 0; }
    int SilverFallbackCurrency() const override { return 200; }
    int SilverRepeatCurrency() const override { return 20; }
    int BronzeRequiredTimesInSeconds() const override { return 0; }
    int BronzeFallBackCurrency() const override { return 100; }
    int BronzeRepeatCurrency() const override { return 10; }
    const std::string& EventStartTime() const override { return Start; }
    const std::string& EventEndTime() const override { return End; }
    bool ShowInterstitial() const override { return false; }
    const std::vector<SkinUnlockType>& ForbiddenSkinUnlockTypesForRewards() const override { return Types; }

    // The getters return references, so these values have to live as long as the object.
    std::string Start = "2026-03-01,18:30";
    // Deliberately no date, while Start is a readable one.
    std::string End = "next week";
    std::vector<SkinUnlockType> Types;
};

class ProgressTest : public FlowTest {
protected:
    static constexpr const char* RecordKey = "Brevanor.Level.Normal.MetaData";

    /// The level number, the highest level and the file being played.
    static std::string Place() {
        return fmt::format("{} {} {}", LevelService::CompletedLevels(), LevelService::HighestLevel(),
                           LevelService::CurrentLevel());
    }

    /// The files of the first repeats.
    std::vector<int> Repeats(int files, const char* config, int count) {
        // Parentheses matter here: this makes a list of `files` entries, each "TwoPins".
        UseLevels(Lines(files, "TwoPins"));
        Configure("Brevanor LevelConfig", config);
        LaunchToMenu();
        std::vector<int> order;
        // The first level number past the last file is `files` itself, as levels count from 0.
        // From there on the level number and the file played differ, and the file is what is
        // collected.
        for (int level = files; level < files + count; ++level) {
            StartLevel(level);
            order.push_back(LevelService::CurrentLevel());
        }
        // The game is ended so that a test can call this again with other files and settings.
        Kill();
        return order;
    }
};

// Of 10 files, 0.3 takes away the lowest 3, which leaves 7 to repeat, 3 to 9. Two groups give
// chunks of 7 / 2 = 3 files, and the one left over, file 9, comes last. The 14 repeats are two
// passes.
TEST_F(ProgressTest, RepeatsAreShuffledWithinTheirChunksAndAnewForEachPass) {
    const std::vector<int> order = Repeats(10, R"({"RemovedLowerLevels": 0.3, "ShuffleGroups": 2})", 14);
    for (const int pass : {0, 7}) {
        EXPECT_THAT(std::span(order).subspan(pass, 3), UnorderedElementsAre(3, 4, 5));
        EXPECT_THAT(std::span(order).subspan(pass + 3, 3), UnorderedElementsAre(6, 7, 8));
        EXPECT_EQ(order[pass + 6], 9);
    }
    // Each pass has the same files in its chunks, so only their order can tell the passes apart.
    EXPECT_FALSE(std::ranges::equal(std::span(order).first(7), std::span(order).last(7)));
}

TEST_F(ProgressTest, SomethingRepeatsWhateverTheSettings) {
    // In double arithmetic 0.29 * 100 falls just short of 29, and cutting it off would give 28.
    // The first repeat has to be 29. With 0 groups the files keep their order.
    EXPECT_THAT(Repeats(100, R"({"RemovedLowerLevels": 0.29, "ShuffleGroups": 0})", 2), ElementsAre(29, 30));
    // A negative share removes nothing, and more groups than files leaves chunks of one, so the
    // order stays and starts again after file 2.
    EXPECT_THAT(Repeats(3, R"({"RemovedLowerLevels": -1, "ShuffleGroups": 9})", 4), ElementsAre(0, 1, 2, 0));
    // A share of 1 would remove all the files; the last one is kept and repeats by itself.
    EXPECT_THAT(Repeats(3, R"({"RemovedLowerLevels": 1})", 2), ElementsAre(2, 2));
    // The product is far beyond what an int can hold, so it has to be limited before it is
    // converted.
    EXPECT_THAT(Repeats(1, R"({"RemovedLowerLevels": 1e30})", 2), ElementsAre(0, 0));
}

TEST_F(ProgressTest, JumpsAndStepsBackKeepWithinTheFiles) {
    // With nothing removed and nothing shuffled, the file can be worked out from the level number.
    Configure("Brevanor LevelConfig", R"({"RemovedLowerLevels": 0, "ShuffleGroups": 0})");
    LaunchToMenu();
    // A step back is only a request, and it is the next frame that carries it out.
    const auto stepBack = [this] {
        LevelService::StartPreviousLevel();
        player->Frame();
        return Place();
    };
    // A level below 0 becomes 0, and a step back from 0 stays there.
    StartLevel(-3);
    EXPECT_EQ(Place(), "0 0 0");
    EXPECT_EQ(stepBack(), "0 0 0");

    // Of one frame's requests, the last counts.
    LevelService::StartLevel(9);
    StartLevel(5);
    EXPECT_EQ(Place(), "5 5 5");
    EXPECT_EQ(stepBack(), "4 4 4");
    EXPECT_EQ(Game().totalLevels().Value, 5);

    // Beyond the last file, the bounds of the highest level cross.
    StartLevel(47);
    // There are 20 files, so level 47 is in its third pass and plays file 47 - 2 * 20 = 7.
    EXPECT_EQ(Place(), "47 20 7");
    // The game quits before the popup can move it on, but the win is not lost: the next launch
    // begins at 48. The highest level is now held to 19, the index of the last file.
    Game().isLevelComplete(true);
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Place(), "48 19 8");
}

TEST_F(ProgressTest, NegativeProgressReadsAsNoneAndTheLevelNumberSaturates) {
    StoreProgress(-5, INT_MIN);
    LaunchToMenu();
    EXPECT_EQ(Place(), "0 0 0");
    // Both are named, as a damaged balance is.
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn),
                IsSupersetOf({HasSubstr("level count Brevanor.CompletedLevels is -5"),
                              HasSubstr("highest level Brevanor.HighestLevel is -2147483648")}));
    Quit();
    // The stored value has the wrong type this time, which also reads as 0 but is logged in other
    // words.
    stored["Brevanor.CompletedLevels"] = std::string("many");
    LaunchToMenu();
    EXPECT_EQ(Place(), "0 0 0");
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn),
                Contains(HasSubstr("level count Brevanor.CompletedLevels is no whole number")));
    Quit();

    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 99, "RatePopupLevelInterval": 0})");
    // The level count is already the largest int, so one more win must leave it there and not wrap
    // round to a negative number.
    StoreProgress(INT_MAX, 19);
    LaunchToLevel();
    Win();
    GoOn();
    // The first win is counted by going on and this one by quitting on it, so both ways have to
    // stop at the limit.
    Win();
    Quit();
    LaunchToLevel();
    // The label shows the count plus one, which no longer fits an int, so the sum needs a wider
    // type.
    EXPECT_EQ(Drive::TextOf("LevelText"), "Level 2147483648");
}

// The count exists only under the old key and moves over as 7. The highest level exists under
// both, and the new 7 beats the old 3.
TEST_F(ProgressTest, OlderKeysAreMovedAndTheFurtherValueWins) {
    stored = {{"Game.CompletedLevels", std::int64_t{7}},
              {"Game.HighestLevel", std::int64_t{3}},
              {"Brevanor.HighestLevel", std::int64_t{7}}};
    LaunchToMenu();
    EXPECT_EQ(Place(), "7 7 7");
    EXPECT_FALSE(Prefs().HasKey("Game.CompletedLevels") || Prefs().HasKey("Game.HighestLevel"));
}

// A normal level that is won before quitting counts at the next launch, as level 47 did above.
// Here the type is changed before the win, and the normal progress must stay at 3.
TEST_F(ProgressTest, QuittingOnAWonLevelOfAnotherTypeSkipsNoNormalLevel) {
    for (const char* type : {LevelTypes::Challenge, LevelTypes::Event}) {
        StoreProgress(3, 3);
        LaunchToLevel();
        Game().ReplaceLevelType(type);
        Game().isLevelComplete(true);
        Quit();
        LaunchToMenu();
        EXPECT_EQ(Saved(), "3 3 0") << type;
        Kill();
    }
}

TEST_F(ProgressTest, AHarderLevelLabelsOnlyItsOwnStart) {
    Configure("Brevanor Config", R"({"StarLevelChallenge": false})");
    Configure("Brevanor LevelConfig",
              R"({"EnableHarderLevel": true, "HarderLevelStart": 2, "HarderLevelChallengeRequirement": 0,
                  "HarderLevelId": [8], "HarderLevelDifficulty": [1]})");
    LaunchToMenu();
    // Harder levels begin at level number 2, which is index 1, so this start is replaced by file
    // 8.
    StartLevel(1);
    Game().isPlayingStarLevel(true);
    // The same level again, now as a star level: it must be reported under its own number, not
    // under the harder one from before.
    StartLevel(1);
    Game().isPlayingStarLevel(false);
    StartLevel(2);
    // The reported ids count from 1. The first entry comes from the launch itself, and file 8 is
    // reported as 9.
    EXPECT_THAT(Reported("firebase", "level_start", {"level_id", "progression"}),
                ElementsAre("1 Normal", "9 HarderNormal", "2 boss_normal", "3 Normal"));
}

// In turn: a record of this level under another type, which is kept; one of another level; one cut
// off in the middle; and one that is no object. The last three begin again with 0 fails.
TEST_F(ProgressTest, AStoredRecordIsKeptOnlyIfItIsReadableAndOfThisLevel) {
    const std::pair<const char*, int> records[] = {{R"({"Level":0,"Type":"Event","Data":{"Fails":2}})", 2},
                                                   {R"({"Level":1,"Type":"Normal","Data":{"Fails":2}})", 0},
                                                   {R"({"Level":0,"Data":{"Fails":2)", 0},
                                                   {"[]", 0}};
    for (const auto& [text, fails] : records) {
        stored = {{RecordKey, text}};
        LaunchToMenu();
        EXPECT_EQ(Record().Fails, fails) << text;
        // Whatever was found, the record is written back with the level and type in play, so the
        // first one changes from Event to Normal.
        EXPECT_THAT(Prefs().GetString(RecordKey),
                    StartsWith(R"({"Level":0,"Type":"Normal","Data":{"Fails":)"));
        Kill();
    }
}

TEST_F(ProgressTest, OnlyRealPlayIsTimedAndItIsStoredEveryThreeSeconds) {
    LaunchToMenu();
    const float onTheMenu = Record().Duration;
    player->Wait(4);
    EXPECT_EQ(Record().Duration, onTheMenu);
    // Seven seconds of play are stored at 3 and at 6. Kill loses the last one, which is why about
    // 6 are read after the next launch.
    Play("tap \"PlayButton\" \n wait 7");
    Kill();

    LaunchToMenu();
    EXPECT_NEAR(Record().Duration, 6, 0.2);
    Play("tap \"PlayButton\" \n wait 1");
    Game().isLevelFailed(true);
    // Read directly after the end is set, so the half second that follows would show if the clock
    // went on.
    const float atTheEnd = Record().Duration;
    player->Wait(0.5F);
    EXPECT_EQ(Record().Duration, atTheEnd);
}

TEST_F(ProgressTest, AnEventGivesItsCoinsByRankAndItsDates) {
    LaunchToMenu();
    // Before an event is set there are no coins, shown as -1, and the dates lie on either side of
    // the present.
    EXPECT_EQ(LevelService::GetEventLevelFallbackCurrency(0), -1);
    EXPECT_LT(LevelService::GetEventStartTime(), player->UtcNow());
    EXPECT_GT(LevelService::GetEventEndTime(), player->UtcNow());

    Contexts::sharedInstance().config.ReplaceEventLevelsConfig(std::make_shared<SampleEvent>());
    std::vector<int> coins;
    // The ranks run from one below gold, which is 0, to one above bronze, which is 2. Both outer
    // ones must give -1 for each amount.
    for (int rank = -1; rank <= 3; ++rank) {
        coins.push_back(LevelService::GetEventLevelFallbackCurrency(rank));
        coins.push_back(LevelService::GetEventLevelRepeatCurrency(rank));
    }
    EXPECT_THAT(coins, ElementsAre(-1, -1, 300, 30, 200, 20, 100, 10, -1, -1));
    // A date that does not read is named in the log and closes the event: neither end lets it open.
    EXPECT_EQ(LevelService::GetEventEndTime(), engine::DateTime());
    // The start is readable by itself, but the end is not, and one bad date is enough to void
    // both.
    EXPECT_EQ(LevelService::GetEventStartTime(), engine::DateTime());
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                testing::Contains(testing::HasSubstr("EventEndTime is 'next week'")));
}

// The win is still waiting at its popup when the switch comes. Its 25 coins have to be paid once:
// 0 would mean that the win was lost, and 50 that it was paid by both the win and the switch.
TEST_F(ProgressTest, AGameSwitchMayNameItsLevelAndPaysAWonOneOnce) {
    UseFixedReward();
    LaunchToLevel();
    Win();
    player->Wait(1);
    GameSwitcherService::Instance().SwitchGame("Brevanor",
                                               {std::make_shared<GameSwitcherStartLevelParameter>(5)});
    Play("until \"PlayButton\" \n wait 2");
    EXPECT_EQ(Saved(), "4 4 25");
    // The parameter counts levels from 1, so 5 is the level with index 4.
    EXPECT_EQ(Place(), "4 4 4");
}

TEST_F(ProgressTest, ARoundStartsOnceAndOnlyABetterScoreIsStored) {
    stored["Brevanor.HighScore"] = std::int64_t{5};
    LaunchToMenu();
    Contexts& contexts = Contexts::sharedInstance();
    // The systems run in a feature of their own, so each Execute below is one controlled step.
    // Initialize has to come before the first.
    Feature rounds;
    rounds.Add<StartRoundSystem>(contexts);
    rounds.Add<HighScoreSystem>(contexts);
    rounds.Add<HighScoreUserDataSystem>(contexts);
    rounds.Initialize();

    GameStateContext& state = contexts.gameState;
    state.isStartRound(true);
    rounds.Execute();
    EXPECT_EQ(state.score().Value, 0);
    // Against the stored 5, a score of 4 changes nothing, 7 replaces it, and 3 leaves the 7 in
    // place.
    for (const auto& [score, best] : {std::pair{4, 5}, {7, 7}, {3, 7}}) {
        state.ReplaceScore(score);
        // The flag is lowered and raised again with no step between. The score must stay as set,
        // where a second start would put it back to 0.
        state.isStartRound(false);
        state.isStartRound(true);
        rounds.Execute();
        EXPECT_EQ(state.score().Value, score);
        EXPECT_EQ(Prefs().GetInt("Brevanor.HighScore"), best);
    }
}

} // namespace
} // namespace Tolvane
