// The challenge catalogue, what the player achieved in it, and unlocking challenges for coins.
#include "challenges/ChallengeCatalogue.h"
#include "challenges/ChallengeLevels.h"
#include "challenges/ChallengeList.h"
#include "challenges/CurrentChallenge.h"
#include "levels/FlowTest.h"
#include "model/config/ChallengeConfig.h"

#include <climits>
#include <limits>

namespace Tolvane {
namespace {

using namespace testing;
using Numbers = std::vector<int>;

// --- The series past the lists ---

struct SeriesCase {
    std::string list;
    int increment;
    int endIncrement;
    int count;
    bool halved;
    Numbers values;

    friend void PrintTo(const SeriesCase& test, std::ostream* out) { *out << '"' << test.list << '"'; }
};

class ChallengeSeriesTest : public TestWithParam<SeriesCase> {};

TEST_P(ChallengeSeriesTest, FollowTheListThenEaseInWholeSteps) {
    const SeriesCase& test = GetParam();
    ChallengeSeries series(ParseChallengeList(test.list, "RemoteUnlockLevels"), test.increment,
                           test.endIncrement, test.count, test.halved);
    Numbers values;
    for (int index = 0; index < test.count; ++index) {
        values.push_back(series.Next(index));
    }
    EXPECT_EQ(values, test.values);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeSeriesTest,
    Values<SeriesCase>(
        // The running value starts at the increment, and a half step goes to the even count.
        SeriesCase{"", 5, 20, 10, false, {10, 15, 20, 30, 40, 50, 65, 80, 100, 120}},
        SeriesCase{"3,6,10,15", 5, 20, 12, false, {3, 6, 10, 15, 20, 25, 30, 40, 50, 65, 85, 105}},
        // Two challenges share each entry; the unused entries still give the last step.
        SeriesCase{"3,6,10,15", 5, 20, 12, true, {3, 3, 6, 6, 11, 16, 21, 31, 41, 56, 76, 96}},
        // An end increment below the list's last step runs on straight by that step.
        SeriesCase{"100,150", 50, 20, 8, false, {100, 150, 200, 250, 300, 350, 400, 450}},
        // One entry gives no step, so the increment is the first one.
        SeriesCase{"7", 5, 5, 3, false, {7, 12, 17}},
        // An increment of 0 or less cannot divide the step: a straight line, no crash.
        SeriesCase{"", 0, 20, 3, false, {0, 0, 0}}, SeriesCase{"10,14", -2, 20, 4, false, {10, 14, 18, 22}},
        // Extreme remote values saturate.
        SeriesCase{"2147483000,-2147483000", 1, 1, 3, false, {2147483000, -2147483000, INT_MIN}},
        // A damaged list is no list.
        SeriesCase{"5,,9", 5, 5, 3, false, {10, 15, 20}}));

TEST(ChallengeListTest, TakesBlanksAndSignsButNoEmptyPieces) {
    LogWatch log;
    EXPECT_EQ(ParseChallengeList(" 5, +7 ,-2", "RemoteCosts"), Numbers({5, 7, -2}));
    EXPECT_EQ(ParseChallengeList("", "RemoteCosts"), std::nullopt);
    for (const char* damaged : {"5,", ",5", "5,,6", "5;6", "five"}) {
        EXPECT_EQ(ParseChallengeList(damaged, "RemoteCosts"), std::nullopt) << damaged;
    }
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), Contains(HasSubstr("RemoteCosts has \"five\"")));
    log.TakeUnhandledErrors();
}

// --- Through the running game ---

class ChallengesTest : public FlowTest {
protected:
    static constexpr const char* Record = R"({"HardChallengesEnabled": true, "LevelIncrement": 5,
        "EndLevelIncrement": 5, "CostIncrement": 40, "EndCostIncrement": 40, "RewardIncrement": 10,
        "EndRewardIncrement": 10, "RemoteUnlockLevels": "10,11,15", "RemoteCosts": "100,150",
        "RemoteRewards": "30,40", "EnableUnlockMoreChallenges": false, "UnlockLevelOffset": 0,
        "RechargeSeconds": 1800, "ChallengeDivisionSize": 10})";

    ChallengesTest() {
        UseLevels({"TwoPins"}, {"TwoPins", "Spike", "TwoBombs", "Defuse"});
        Configure("Brevanor ChallengeConfig", Record);
    }

    static GameEntity Challenge(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        return Game().GetEntityWithChallengeLevel(index, difficulty);
    }
    static ChallengeState StateOf(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        return Challenge(index, difficulty).challengeState().Value;
    }
    static std::string Stored(const std::string& key) {
        return Prefs().HasKey(key) ? Prefs().GetString(key) : "absent";
    }
    static int StoredInt(const std::string& key) { return Prefs().GetInt(key); }

    void Relaunch() {
        Quit();
        LaunchToMenu();
    }
};

constexpr ChallengeDifficulty Hard = ChallengeDifficulty::Hard;

TEST_F(ChallengesTest, TheCatalogueHasBothDifficultiesWithTheirSeries) {
    LaunchToMenu();
    EXPECT_EQ(Game().currentChallengeDifficulty().Value, ChallengeDifficulty::Normal);
    std::vector<std::string> rows;
    for (const GameEntity challenge : Game().GetGroup(GameMatcher::ChallengeLevel())) {
        const ChallengeLevelComponent& level = challenge.challengeLevel();
        rows.push_back(fmt::format("{}{} {} {} {} {}", level.Value, level.Difficulty == Hard ? "h" : "n",
                                   challenge.challengeUnlockLevel().Value, challenge.challengeCosts().Value,
                                   challenge.challengeReward().Value, challenge.challengeType().Value));
    }
    // Past the cost and reward lists a straight line by their last step; a hard reward is a quarter more.
    EXPECT_THAT(rows, ElementsAre("0n 10 100 30 Moves", "0h 10 100 37 Moves", "1n 11 150 40 Time",
                                  "1h 11 150 50 Time", "2n 15 200 50 Time", "2h 15 200 62 Time",
                                  "3n 20 250 60 Time", "3h 20 250 75 Time"));
}

TEST_F(ChallengesTest, ADamagedRemoteListIsLoggedAndTheSeriesRunsOn) {
    UseDataFolder();
    dataFolder.Write("remote-config.json", R"({"Challenge_RemoteCosts": "300,,400",
        "Challenge_RechargeSeconds": "0", "Challenge_ChallengeDivisionSize": "-4",
        "Challenge_RemoteUnlockLevels": "10,12"})");
    LaunchToMenu();
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                Contains(HasSubstr("RemoteCosts has \"\" as its entry 2")));
    log.TakeUnhandledErrors();
    EXPECT_EQ(Challenge(0).challengeCosts().Value, 80) << "the costs follow their curve";
    EXPECT_EQ(Challenge(1).challengeUnlockLevel().Value, 12);
    const IChallengeConfig& config = Contexts::sharedInstance().config.challenge();
    EXPECT_EQ(config.RechargeSeconds(), 1800) << "a period of 0 keeps the designer's";
    EXPECT_EQ(config.ChallengeDivisionSize(), 10);
}

TEST_F(ChallengesTest, AFallingRemoteSeriesNeitherPaysForAnUnlockNorTakesCoinsForAWin) {
    UseDataFolder();
    dataFolder.Write("remote-config.json",
                     R"({"Challenge_RemoteCosts": "100,40", "Challenge_RemoteRewards": "30,10"})");
    LaunchToMenu();
    std::vector<std::string> rows;
    for (int index = 0; index < 4; ++index) {
        rows.push_back(fmt::format("{} {} {}", Challenge(index).challengeCosts().Value,
                                   Challenge(index).challengeReward().Value,
                                   Challenge(index, Hard).challengeReward().Value));
    }
    // The curves past the lists fall to -40 coins and -10 coins.
    EXPECT_THAT(rows, ElementsAre("100 30 37", "40 10 12", "0 0 0", "0 0 0"));
}

TEST_F(ChallengesTest, AHardTwinOfTheLargestRemoteRewardPaysTheLargestToo) {
    UseDataFolder();
    dataFolder.Write("remote-config.json", R"({"Challenge_RemoteRewards": "2147483647,2147483000"})");
    LaunchToMenu();
    EXPECT_EQ(Challenge(0, Hard).challengeReward().Value, INT_MAX);
    EXPECT_EQ(Challenge(1, Hard).challengeReward().Value, INT_MAX);
    EXPECT_EQ(Challenge(1).challengeReward().Value, 2147483000);
}

TEST_F(ChallengesTest, AFreshInstallHasNothingAndTheDifficultiesKeepTheirOwnResults) {
    LaunchToMenu();
    for (const GameEntity challenge : Game().GetGroup(GameMatcher::ChallengeLevel())) {
        EXPECT_EQ(challenge.challengeState().Value, ChallengeState::Unavailable);
        EXPECT_EQ(challenge.challengeScore().Value, 0);
        EXPECT_FALSE(challenge.isChallengeRewardClaimed() || challenge.hasChallengeFailDateTime() ||
                     challenge.hasChallengeActualUnlockLevel());
    }
    Challenge(3).ReplaceChallengeState(ChallengeState::Completed);
    Challenge(3).ReplaceChallengeScore(12);
    Challenge(3).isChallengeRewardClaimed(true);
    Challenge(3, Hard).ReplaceChallengeState(ChallengeState::Failed);
    Challenge(3, Hard).ReplaceChallengeFailDateTime(engine::DateTime(2026, 3, 5));
    Challenge(3, Hard).ReplaceChallengeScore(9);
    Challenge(3, Hard).ReplaceHardChallengeScore(4, 17);
    player->Frame();
    // A kill loses nothing of it.
    Kill();
    EXPECT_EQ(stored.at("Brevanor.Challenge.3.State"), platform::PreferenceValue(std::int64_t{4}));
    LaunchToMenu();
    EXPECT_EQ(StoredInt("Brevanor.HardChallenge.3.State"), 3);
    EXPECT_EQ(Stored("Brevanor.HardChallenge.3.FailTime"), "2026-03-05");
    EXPECT_EQ(Stored("Brevanor.Challenge.3.FailTime"), "absent");
    EXPECT_EQ(StoredInt("Brevanor.Challenge.Hard.Move.3.Score"), 4);
    EXPECT_EQ(StoredInt("Brevanor.Challenge.Hard.Time.3.Score"), 17);
    EXPECT_EQ(Challenge(3).challengeScore().Value, 12) << "a hard result leaves the normal best alone";
    EXPECT_EQ(Challenge(3, Hard).challengeScore().Value, 9);
    EXPECT_TRUE(Challenge(3).isChallengeRewardClaimed());
    EXPECT_FALSE(Challenge(3, Hard).isChallengeRewardClaimed()) << "a first hard win still pays in full";
    EXPECT_EQ(Challenge(3, Hard).challengeFailDateTime().Value, engine::DateTime(2026, 3, 5));
    EXPECT_FALSE(Challenge(3).hasChallengeFailDateTime()) << "only a failed challenge has a fail date";

    Challenge(3).isChallengeRewardClaimed(false);
    player->Frame();
    EXPECT_EQ(StoredInt("Brevanor.Challenge.3.RewardClaimed"), 0);
}

TEST_F(ChallengesTest, ADamagedFailDateIsLongPast) {
    stored["Brevanor.Challenge.1.State"] = std::int64_t{3};
    stored["Brevanor.Challenge.1.FailTime"] = std::string("5 March");
    stored["Brevanor.Challenge.2.State"] = std::int64_t{3};
    stored["Brevanor.Challenge.3.State"] = std::int64_t{3};
    stored["Brevanor.Challenge.3.FailTime"] = options.StartTime.ToString("yyyy-MM-dd");
    LaunchToMenu();
    EXPECT_EQ(Challenge(1).challengeFailDateTime().Value, engine::DateTime(2000, 1, 1));
    EXPECT_EQ(Challenge(2).challengeFailDateTime().Value, engine::DateTime(2000, 1, 1));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Brevanor.Challenge.1.FailTime")));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Brevanor.Challenge.2.FailTime")))
        << "a missing date is named as a damaged one is";
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Not(Contains(HasSubstr("Brevanor.Challenge.3.FailTime"))));
    // The retry of either is free at once, as after a failure on an earlier day.
    EXPECT_TRUE(IsFreeRetryDue(Contexts::sharedInstance(), Challenge(2)));
    EXPECT_FALSE(IsFreeRetryDue(Contexts::sharedInstance(), Challenge(3)));

    // A failure set from outside a challenge's play is dated as every other is.
    ChallengeLevels::SetChallengeFailRecord(0);
    player->Frame();
    EXPECT_EQ(Stored("Brevanor.Challenge.0.FailTime"), options.StartTime.ToString("yyyy-MM-dd"));
}

TEST_F(ChallengesTest, ChallengesAreSetUpAgainCountedAndMarked) {
    UseLevels({"TwoPins"}, {"TwoPins", "TwoPins"});
    LaunchToMenu();
    std::vector<GameEntity> challenges;
    for (const auto& [level, difficulty] : {std::pair{0, 0}, {1, 0}, {1, 1}}) {
        // The catalogue has given every challenge its type already; the options are what is set up again.
        challenges.push_back(
            Game().GetEntityWithChallengeLevel(level, static_cast<ChallengeDifficulty>(difficulty)));
        challenges.back().RemoveChallengeType();
        challenges.back().ReplaceChallengeState(ChallengeState::Completed);
    }
    ChallengeLevels::ReInitializeChallengeOptions();
    EXPECT_TRUE(challenges[0].hasChallengeType() && challenges[1].hasChallengeType());
    EXPECT_FALSE(challenges[2].hasChallengeType());

    EXPECT_EQ(LevelService::GetCompletedChallengeAmount(), 2);
    ChallengeLevels::SetChallengeFailRecord(1);
    EXPECT_EQ(LevelService::GetCompletedChallengeAmount(), 1);
}

TEST_F(ChallengesTest, ProgressMakesChallengesAvailableAndCoinsUnlockThem) {
    StoreProgress(9, 9);
    stored["Game.Currency"] = std::int64_t{100};
    LaunchToMenu();
    EXPECT_EQ(StateOf(0), ChallengeState::Available) << "level 10 is reached";
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);
    EXPECT_EQ(StateOf(0, Hard), ChallengeState::Unavailable) << "until the normal one is completed";
    EXPECT_EQ(StoredInt("Brevanor.Challenge.0.ActualUnlockLevel"), 10);
    EXPECT_TRUE(Challenge(0).isChallengeAffordable()) << "the balance is exactly the cost";

    // Asking for an unavailable one does nothing; the flag lasts one frame either way.
    Challenge(1).isChallengeUnlock(true);
    Challenge(0).isChallengeUnlock(true);
    player->Frame();
    EXPECT_FALSE(Challenge(0).isChallengeUnlock() || Challenge(1).isChallengeUnlock());
    EXPECT_EQ(StateOf(0), ChallengeState::Unlocked);
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);
    EXPECT_EQ(Game().currency().Value, 0);
    EXPECT_FALSE(Challenge(0).isChallengeAffordable());
    EXPECT_THAT(
        Reported("firebase", "currency_spend", {"location", "amount", "balance", "details", "currency_type"}),
        ElementsAre("unlock_challenge 100 0 challenge_0 SoftCurrency"));
    EXPECT_THAT(Events("firebase", "challenge_unlock"), SizeIs(1));

    // Killed in the frame of the payment: the store has both the payment and the unlock.
    Kill();
    LaunchToMenu();
    EXPECT_EQ(StateOf(0), ChallengeState::Unlocked);
    EXPECT_EQ(Game().currency().Value, 0);
    Challenge(0).isChallengeUnlock(true);
    player->Frame();
    EXPECT_THAT(Events("firebase", "challenge_unlock"), IsEmpty()) << "an unlocked one is not bought twice";

    Challenge(0).ReplaceChallengeState(ChallengeState::Completed);
    player->Frame();
    EXPECT_EQ(StateOf(0, Hard), ChallengeState::Available);
}

struct RebaseCase {
    std::string list;
    int offset;
    Numbers unlockLevels;

    friend void PrintTo(const RebaseCase& test, std::ostream* out) {
        *out << '"' << test.list << "\" +" << test.offset;
    }
};

class ChallengeRebaseTest : public ChallengesTest, public WithParamInterface<RebaseCase> {};

TEST_P(ChallengeRebaseTest, LockedChallengesGoOnFromTheLatestAvailableOne) {
    const RebaseCase& test = GetParam();
    Configure("Brevanor ChallengeConfig",
              fmt::format(R"({{"HardChallengesEnabled": false, "LevelIncrement": 5, "EndLevelIncrement": 5,
                  "RemoteUnlockLevels": "{}", "UnlockLevelOffset": {}}})",
                          test.list, test.offset));
    // Challenges 0 to 2 became available at levels 5, 10 and 12; 3 is locked.
    for (const auto& [index, level] : {std::pair{0, 5}, {1, 10}, {2, 12}}) {
        stored[fmt::format("Brevanor.Challenge.{}.State", index)] = std::int64_t{1};
        stored[fmt::format("Brevanor.Challenge.{}.ActualUnlockLevel", index)] = std::int64_t{level};
    }
    StoreProgress(11, 11);
    LaunchToMenu();
    Numbers levels;
    for (int index = 0; index < 4; ++index) {
        levels.push_back(Challenge(index).challengeUnlockLevel().Value);
    }
    EXPECT_EQ(levels, test.unlockLevels);
    EXPECT_EQ(StoredInt("Brevanor.Challenge.2.ActualUnlockLevel"), 12) << "stored without the offset";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeRebaseTest,
    Values<RebaseCase>(RebaseCase{"5,10,15,20", 0, {5, 10, 15, 20}},
                       RebaseCase{"5,8,12,20", 0, {5, 8, 12, 20}},
                       // Level 12 falls at the first entry, so the locked one moves two entries back.
                       RebaseCase{"12,14,16,18,20,22", 0, {12, 14, 16, 14}},
                       RebaseCase{"5,10,15,20", 3, {8, 13, 18, 23}},
                       // A list that ends early, or none, leaves the catalogue's level.
                       RebaseCase{"5,10,15", 0, {5, 10, 15, 20}}, RebaseCase{"", 2, {12, 17, 22, 27}},
                       // Level 12 is reached at two equal entries at once; the locked one follows both.
                       RebaseCase{"5,12,12,30", 0, {5, 12, 12, 30}},
                       // A remote offset beyond every level saturates rather than wrapping below them.
                       RebaseCase{"5,10,15,20", INT_MAX, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}}));

} // namespace
} // namespace Tolvane

namespace Tolvane {
namespace {

// --- Lives ---

constexpr const char* LastPlayDate = "Game.Life.LastPlayDate";

struct AwayCase {
    std::optional<int> lives;
    float knownSeconds;
    double minutesAway;
    std::string after;

    friend void PrintTo(const AwayCase& test, std::ostream* out) { *out << test.after; }
};

class LivesTest : public ChallengesTest, public WithParamInterface<AwayCase> {
protected:
    /// The lives and the whole seconds left on the timer, or "-" without one.
    static std::string Lives() {
        return fmt::format("{} {}", Game().life().Value,
                           Game().hasLifeTimer() ? fmt::format("{:.0f}", Game().lifeTimer().Value) : "-");
    }
    void StoreAway(int lives, float knownSeconds, double minutesAway) {
        stored["Game.Life"] = std::int64_t{lives};
        stored["Game.Life.LastKnownSeconds"] = double{knownSeconds};
        stored[LastPlayDate] =
            options.StartTime.AddSeconds(-minutesAway * 60).ToString("yyyy-MM-dd HH:mm:ss");
    }
};

TEST_P(LivesTest, TheTimeAwayIsCreditedAtStart) {
    const AwayCase& test = GetParam();
    if (test.lives) {
        StoreAway(*test.lives, test.knownSeconds, test.minutesAway);
    }
    LaunchToMenu();
    Play("wait 0.1");
    EXPECT_EQ(Lives(), test.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LivesTest,
    Values(AwayCase{std::nullopt, 0, 0, "5 -"},
           // One period of 30 minutes in 45 away, and the other 15 minutes off the timer.
           AwayCase{1, 1200, 45, "2 300"},
           // The timer comes out below zero, and the next frame gives the fifth life without a timer.
           AwayCase{2, 600, 75, "5 -"}, AwayCase{3, 100, 600, "5 -"}, AwayCase{5, 0, 600, "5 -"},
           // A clock that went back credits nothing, and the period goes on where it stood.
           AwayCase{3, 900, -60, "3 900"}));

TEST_F(LivesTest, AKillNeitherLosesTheTimeNorCreditsItTwice) {
    LaunchToMenu();
    Game().ReplaceLife(3);
    player->Frame();
    EXPECT_EQ(Lives(), "3 1800");
    // Killed, and back a period and ten seconds later.
    const auto relaunchAfter = [this](double seconds) {
        const engine::DateTime then = player->UtcNow().AddSeconds(seconds);
        Kill();
        options.StartTime = then;
        LaunchToMenu();
    };
    relaunchAfter(1810);
    EXPECT_EQ(Game().life().Value, 4);
    EXPECT_NEAR(Game().lifeTimer().Value, 1790, 2);
    // Killed again at once: the period is not credited a second time.
    relaunchAfter(0);
    EXPECT_EQ(Game().life().Value, 4);
    EXPECT_NEAR(Game().lifeTimer().Value, 1790, 3);
}

TEST_F(LivesTest, TimeInTheBackgroundIsCreditedOnReturnAndAFullRefillEndsTheTimer) {
    LaunchToLevel();
    Game().ReplaceLife(1);
    player->Frame();
    player->Pause();
    player->MoveClock(1800 * 2 + 60);
    player->Resume();
    player->Frame();
    EXPECT_EQ(Game().life().Value, 3);
    EXPECT_NEAR(Game().lifeTimer().Value, 1740, 2);

    player->Pause();
    player->MoveClock(1800 * 3);
    player->Resume();
    Play("wait 2");
    EXPECT_EQ(Lives(), "5 -") << "no life above the most";
}

TEST_F(LivesTest, RemindersAnnounceTheNextLifeAndTheFullLives) {
    LaunchToMenu();
    // Only the lives' own reminders: the idle world keeps one of its own.
    const auto scheduled = [] {
        std::vector<std::string> lives;
        for (std::string& each : Reported("notifications", "schedule", {"id", "due_utc"})) {
            if (each.starts_with("14")) {
                lives.push_back(std::move(each));
            }
        }
        return lives;
    };
    const auto due = [this](double seconds) { return player->UtcNow().AddSeconds(seconds).ToString(); };
    Game().ReplaceLife(4);
    player->Frame();
    // The next life is the last one, so only the full lives are announced.
    EXPECT_THAT(scheduled(), ElementsAre(fmt::format("145 {}", due(1800))));
    Game().ReplaceLifeTimer(1000);
    Game().ReplaceLife(3);
    player->Frame();
    EXPECT_THAT(scheduled(),
                ElementsAre(_, fmt::format("145 {}", due(3600)), fmt::format("140 {}", due(1000))));
}

TEST_F(LivesTest, TheNextLifeIsAnnouncedUnderAnyRemoteMost) {
    Configure("Brevanor ChallengeConfig", R"({"MaxLifeAmount": 2147483647})");
    LaunchToMenu();
    Game().ReplaceLifeTimer(1000);
    Game().ReplaceLife(3);
    player->Frame();
    const std::vector<std::string> scheduled = Reported("notifications", "schedule", {"id", "due_utc"});
    EXPECT_THAT(scheduled, Contains(fmt::format("140 {}", player->UtcNow().AddSeconds(1000).ToString())));
    EXPECT_THAT(scheduled, Contains(StartsWith("145 ")));
}

TEST_F(LivesTest, ADamagedMomentCreditsNothing) {
    stored["Game.Life"] = std::int64_t{2};
    stored[LastPlayDate] = std::string("yesterday");
    LaunchToMenu();
    EXPECT_EQ(Game().life().Value, 2);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Game.Life.LastPlayDate")));
}

TEST_F(LivesTest, ACountAboveTheMostIsTheMostThroughTimeAway) {
    stored["Game.Life"] = std::int64_t{std::numeric_limits<int>::max()};
    LaunchToLevel();
    player->Pause();
    player->MoveClock(1800 * 2);
    player->Resume();
    Play("wait 0.1");
    EXPECT_EQ(Lives(), "5 -");
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("lives Game.Life is 2147483647")));
}

/// How the game leaves while the clock is set back, and comes back after it is set right.
enum class Leaving { Pause, Quit };

class ClockBackTest : public ChallengesTest, public WithParamInterface<Leaving> {
protected:
    /// Leaves, moves the clock, and comes back.
    void LeaveAndMoveClock(double seconds) {
        if (GetParam() == Leaving::Pause) {
            player->Pause();
            player->MoveClock(seconds);
            player->Resume();
        } else {
            const engine::DateTime then = player->UtcNow().AddSeconds(seconds);
            Quit();
            options.StartTime = then;
            LaunchToLevel();
        }
        Play("wait 0.1");
    }
};

TEST_P(ClockBackTest, AClockSetBackAndForwardGivesAndTakesNothing) {
    LaunchToLevel();
    Game().ReplaceLife(1);
    Play("wait 0.1");
    LeaveAndMoveClock(-3600);
    EXPECT_EQ(Game().life().Value, 1);
    LeaveAndMoveClock(3600);
    EXPECT_EQ(Game().life().Value, 1) << "the hour that the clock went back is no time away";
    EXPECT_NEAR(Game().lifeTimer().Value, 1800, 5) << "nor is the timer set back for it";
    // Time that really passes still counts, from the moment that was stored before the clock went back.
    LeaveAndMoveClock(1800);
    EXPECT_EQ(Game().life().Value, 2);
}

INSTANTIATE_TEST_SUITE_P(Leaving, ClockBackTest, Values(Leaving::Pause, Leaving::Quit));

TEST_F(ChallengesTest, AFailDateNeverMovesBackWithTheClock) {
    Configure("Brevanor ChallengeConfig",
              std::string(Record).insert(1, R"("EnableChallengeFreeRetry": true, )"));
    LaunchToMenu();
    const GameEntity challenge = Challenge(0);
    RecordChallengeFailure(challenge);
    const engine::DateTime today = challenge.challengeFailDateTime().Value;
    player->MoveClock(-2 * 86400);
    RecordChallengeFailure(challenge);
    EXPECT_EQ(challenge.challengeFailDateTime().Value, today);
    player->MoveClock(2 * 86400);
    EXPECT_FALSE(IsFreeRetryDue(Contexts::sharedInstance(), challenge));
    player->MoveClock(86400);
    EXPECT_TRUE(IsFreeRetryDue(Contexts::sharedInstance(), challenge)) << "a day after the last failure";
}

TEST_F(LivesTest, ACountBelowZeroStartsEmptyAndRefills) {
    stored["Game.Life"] = std::int64_t{std::numeric_limits<int>::min()};
    LaunchToMenu();
    Play("wait 0.1");
    EXPECT_EQ(Lives(), "0 1800");
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Game.Life")));
}

} // namespace
} // namespace Tolvane
