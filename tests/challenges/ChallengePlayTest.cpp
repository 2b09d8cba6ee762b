// Playing a challenge: its start, its limit of moves or time, and how it ends.
#include "app/time/TimeService.h"
#include "challenges/ChallengeEndSystems.h"
#include "challenges/gameui/ChallengeLimitViews.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "levels/FlowTest.h"
#include "levels/PlayRecord.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* MovesDisplay = "Brevanor ChallengeGameUiMovesView";
constexpr const char* TimeDisplay = "Brevanor ChallengeGameUiTimeView";
constexpr ChallengeDifficulty Hard = ChallengeDifficulty::Hard;

class ChallengePlayTest : public FlowTest {
protected:
    ChallengePlayTest() {
        // Pins 1 and 2 win in that order; pin 2 alone drops the lower balls and leaves the upper ones.
        const std::string twoPins = ReadFixture("TwoPins");
        WriteFixture("ThreeMoves", WithOption(twoPins, R"({"ChallengeType": 1, "Value": 3})"));
        WriteFixture("OneMove", WithOption(twoPins, R"({"ChallengeType": 1, "Value": 1})"));
        WriteFixture("TenSeconds", WithOption(twoPins, R"({"ChallengeType": 0, "Value": 10})"));
        UseLevels({"TwoPins"}, {"ThreeMoves", "OneMove", "TenSeconds"});
        Configure("Brevanor ChallengeConfig",
                  R"({"HardChallengesEnabled": true, "EnableChallengeFreeRetry": true,
            "RemoteUnlockLevels": "1,1,1", "RemoteCosts": "0,0,0", "RemoteRewards": "30,40,50"})");
        // Stand-ins until the challenge's own popups are laid out.
        for (const char* popup : {"ChallengeCompletePopup", "Brevanor ChallengeFailPopup"}) {
            assets.Write(fmt::format("templates/{}.xml", popup),
                         R"(<Rect extends="Ui/Popup"><ModalUiPopup/></Rect>)");
        }
    }

    static std::string ReadFixture(const std::string& name);
    void WriteFixture(const std::string& name, const std::string& json) const {
        assets.Write(fmt::format("BrevanorLevels/Fixtures/{}.json", name), json);
    }
    static std::string WithOption(std::string json, const std::string& option) {
        const std::size_t at = json.find("\"ChallengeOption\"");
        return json.substr(0, at) + "\"ChallengeOption\": " + option + "\n}\n";
    }

    void Start(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal,
               LevelUnlockType unlockType = LevelUnlockType::Coin) {
        Game().ReplaceCurrentChallengeDifficulty(difficulty);
        Game().CreateEntity().AddStartChallenge(index, unlockType);
        player->Frame();
    }

    static GameEntity Challenge(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        return Game().GetEntityWithChallengeLevel(index, difficulty);
    }
    /// The state's number, the score or "-", and the fail date or "-".
    static std::string Result(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        const GameEntity challenge = Challenge(index, difficulty);
        return fmt::format("{} {} {}", static_cast<int>(challenge.challengeState().Value),
                           challenge.hasChallengeScore() ? std::to_string(challenge.challengeScore().Value)
                                                         : "-",
                           challenge.hasChallengeFailDateTime()
                               ? challenge.challengeFailDateTime().Value.ToString("yyyy-MM-dd")
                               : "-");
    }
    static std::string Today() { return TimeService::Instance().Now().ToString("yyyy-MM-dd"); }
    /// The objects of that name anywhere in the scene, shown or not.
    static int Count(std::string_view name) {
        int count = 0;
        const auto visit = [&](const auto& self, const engine::Transform& transform) -> void {
            count += transform.gameObject().Name() == name ? 1 : 0;
            for (const engine::Transform* child : transform.Children()) {
                self(self, *child);
            }
        };
        for (const engine::Transform* root : engine::Scene::Current().Roots()) {
            visit(visit, *root);
        }
        return count;
    }
    static bool IsDefaultUiBlocked() { return !Game().defaultGameUiBlockers().Value.empty(); }
    static std::string Limit() {
        if (Game().hasChallengeRemainingMoves()) {
            return fmt::format("moves {}", Game().challengeRemainingMoves().Value);
        }
        return Game().hasChallengeRemainingTime()
                   ? fmt::format("time {:.1f}", Game().challengeRemainingTime().Value)
                   : "none";
    }
};

std::string ChallengePlayTest::ReadFixture(const std::string& name) {
    std::ifstream file(engine::Resources::ProgramFolder() / "test-assets/BrevanorLevels/Fixtures" /
                       (name + ".json"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(ChallengePlayTest, AStartCountsInTheRecordSetsTheLimitAndHidesTheNormalInterface) {
    LaunchToLevel();
    Contexts::sharedInstance().gameState.isPause(true);
    for (int start = 0; start < 3; ++start) {
        Start(0);
    }
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    EXPECT_EQ(Game().currentLevel().Value, 0);
    EXPECT_EQ(Record().Retries, 3) << "every start counts, the first one too";
    EXPECT_EQ(Limit(), "moves 3");
    EXPECT_TRUE(IsDefaultUiBlocked());
    EXPECT_FALSE(Contexts::sharedInstance().gameState.isPause())
        << "a closed menu's pause would hold the clock";
    EXPECT_EQ(Count(MovesDisplay), 1) << "a restart keeps the display";
    const platform::EventRecord start = Events("firebase", "level_start").back();
    EXPECT_EQ(start.Params.at("progression"), platform::EventValue(std::string("Challenge")));
    EXPECT_EQ(start.Params.at("unlock_type"), platform::EventValue(std::string("coin")));

    // Two requests in one frame start only the last; a time challenge swaps the displays.
    Game().CreateEntity().AddStartChallenge(0, LevelUnlockType::Coin);
    Game().CreateEntity().AddStartChallenge(2, LevelUnlockType::Life);
    player->Frame();
    EXPECT_EQ(Game().currentLevel().Value, 2);
    EXPECT_EQ(Limit(), "time 10.0");
    player->Frame();
    EXPECT_EQ(Count(MovesDisplay), 0);
    EXPECT_EQ(Count(TimeDisplay), 1);

    // The normal road takes the limit, its display and the block away, and has not moved.
    LevelService::StartCurrentLevel();
    Play("wait 0.1");
    EXPECT_EQ(Limit(), "none");
    EXPECT_EQ(Count(TimeDisplay), 0);
    EXPECT_FALSE(IsDefaultUiBlocked());
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
}

TEST_F(ChallengePlayTest, AWinWithinTheMovesKeepsTheBestScoreInEachDifficulty) {
    LaunchToLevel();
    Start(0);
    Drive::Solve(*player);
    EXPECT_EQ(Outcome(), "won");
    player->Until("ChallengeCompletePopup");
    EXPECT_EQ(Result(0), "4 1 -") << "completed with one move left";
    EXPECT_EQ(Result(0, Hard), "1 0 -") << "the hard twin is apart, and now available";

    Play("back \n wait 0.5");
    Start(0, Hard);
    Game().ReplaceChallengeRemainingMoves(2);
    Drive::Solve(*player);
    player->Until("ChallengeCompletePopup");
    EXPECT_EQ(Result(0, Hard), "4 0 -");
    EXPECT_EQ(Result(0), "4 1 -");
    Quit();
    EXPECT_EQ(stored["Brevanor.Challenge.0.Score"], platform::PreferenceValue(std::int64_t{1}));
    EXPECT_EQ(stored["Brevanor.HardChallenge.0.Score"], platform::PreferenceValue(std::int64_t{0}));
    EXPECT_EQ(stored["Brevanor.CompletedLevels"], platform::PreferenceValue(std::int64_t{0}))
        << "a challenge never moves the normal road";
}

TEST_F(ChallengePlayTest, TheLastMovePlaysOutBeforeTheLossAndNoFurtherPullIsTaken) {
    LaunchToLevel();
    Start(1);
    Drive::Pull(*player, 2);
    player->Frame();
    EXPECT_EQ(Limit(), "moves 0");
    EXPECT_TRUE(Game().isChallengeMoveInProgress());
    EXPECT_EQ(Outcome(), "open") << "the balls still fall";
    EXPECT_NEAR(Game().challengeEndTimer().Value, ChallengeEndTimerSystem::EndSeconds, 0.05);
    Drive::Pull(*player, 1);
    EXPECT_EQ(Limit(), "moves 0") << "the pull is refused";
    Drive::Settle(*player);
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_EQ(Result(1), fmt::format("3 0 {}", Today()));
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}), ElementsAre("2 fail"));
    player->Until("Brevanor ChallengeFailPopup");
}

struct EndTimerCase {
    int level;
    float seconds;

    friend void PrintTo(const EndTimerCase& test, std::ostream* out) { *out << "level " << test.level; }
};

class ChallengeEndTimerTest : public ChallengePlayTest, public WithParamInterface<EndTimerCase> {};

TEST_P(ChallengeEndTimerTest, BallsThatRollOnLoseWhenTheWaitIsOver) {
    UseLevels({"TwoPins"}, std::vector<std::string>(46, "OneMove"));
    LaunchToLevel();
    Start(GetParam().level);
    // Something keeps moving all the while.
    const GameEntity rolling = Game().CreateEntity();
    rolling.isBrevanorMoving(true);
    // As the pin view spends the last move.
    Game().ReplaceChallengeRemainingMoves(0);
    Game().isChallengeMoveInProgress(true);
    player->Frame();
    EXPECT_FLOAT_EQ(Game().challengeEndTimer().Value, GetParam().seconds);
    Play(fmt::format("wait {}", GetParam().seconds - 0.5F));
    EXPECT_FALSE(Game().isLevelFailed());
    Play("wait 1");
    EXPECT_TRUE(Game().isLevelFailed());
    rolling.isDestroyed(true);
}

// The one slow level waits twice as long, in both difficulties.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeEndTimerTest, Values(EndTimerCase{44, 8}, EndTimerCase{45, 16}));

TEST_F(ChallengePlayTest, TheClockStandsStillUnderPausesAndPopupsAndItsBestIsWholeSeconds) {
    LaunchToLevel();
    Start(2);
    Play("wait 1");
    EXPECT_NEAR(Game().challengeRemainingTime().Value, 9, 0.1);
    EXPECT_EQ(Drive::FindShown(TimeDisplay + std::string("/Time"))->GetComponent<engine::Text>()->GetText(),
              "00:08");
    Contexts::sharedInstance().gameState.isPause(true);
    Play("wait 2");
    Contexts::sharedInstance().gameState.isPause(false);
    ViewGameContextExtension::CreateGamePopup(Game(), "Brevanor ChallengeFailPopup");
    Play("wait 2");
    EXPECT_NEAR(Game().challengeRemainingTime().Value, 9, 0.1);

    // 12.9 seconds beat a stored 12, and are stored as 12 again.
    Play("back \n wait 0.5");
    Challenge(2).ReplaceChallengeScore(12);
    Game().ReplaceChallengeRemainingTime(13.9F);
    Drive::Solve(*player);
    player->Frame();
    EXPECT_EQ(Result(2), "4 12 -");
}

TEST_F(ChallengePlayTest, TheClockRunningOutLosesAndKeepsItsLastValue) {
    LaunchToLevel();
    Start(2);
    Play("wait 10.5");
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_GT(Game().challengeRemainingTime().Value, 0);
    EXPECT_LT(Game().challengeRemainingTime().Value, 0.1);
    EXPECT_EQ(Result(2), fmt::format("3 0 {}", Today()));
}

TEST_F(ChallengePlayTest, AReplayLostAfterAWinStaysCompletedWithItsScore) {
    LaunchToLevel();
    Start(0);
    Drive::Solve(*player);
    player->Until("ChallengeCompletePopup");
    Play("back \n wait 0.5");
    Start(0);
    Drive::Pull(*player, 2);
    Drive::Settle(*player);
    Game().ReplaceChallengeRemainingMoves(0);
    Play("wait 9");
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_EQ(Result(0), "4 1 -");
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}),
                ElementsAre("1 complete", "1 fail"));
}

TEST_F(ChallengePlayTest, APuzzlePieceNeverTakesTheChallengePopupsPlace) {
    LaunchToLevel();
    Start(0);
    Game().isPuzzlePieceReady(true);
    Game().CreateEntity().isBrevanorPuzzlePiece(true);
    Drive::Solve(*player);
    player->Until("ChallengeCompletePopup");
    Play("wait 2");
    EXPECT_TRUE(All("PuzzlePopup").empty());
}

struct ReminderCase {
    std::string now;
    std::vector<int> failedDaysAgo;
    std::vector<std::string> planned;

    friend void PrintTo(const ReminderCase& test, std::ostream* out) { *out << test.now; }
};

class ChallengeReminderTest : public ChallengePlayTest, public WithParamInterface<ReminderCase> {};

TEST_P(ChallengeReminderTest, FailedChallengesAreAnnouncedAtNine) {
    const ReminderCase& test = GetParam();
    options.StartTime = *engine::DateTime::ParseExact(test.now, "yyyy-MM-dd HH:mm");
    for (int index = 0; index < std::ssize(test.failedDaysAgo); ++index) {
        stored[fmt::format("Brevanor.Challenge.{}.State", index)] = std::int64_t{3};
        stored[fmt::format("Brevanor.Challenge.{}.FailTime", index)] =
            options.StartTime.AddDays(-test.failedDaysAgo[index]).ToString("yyyy-MM-dd");
    }
    LaunchToMenu();
    // Planned anew after the stored states arrive; each id is pending once.
    const std::vector<std::string> scheduled = Reported("notifications", "schedule", {"id", "due_utc"});
    std::set<std::string> pending;
    // Other features plan reminders of their own.
    std::ranges::copy_if(scheduled, std::inserter(pending, pending.end()), [](const std::string& line) {
        return line.starts_with("4061 ") || line.starts_with("4602 ");
    });
    EXPECT_THAT(pending, ElementsAreArray(test.planned));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChallengeReminderTest,
                         Values(ReminderCase{"2026-01-05 08:30", {1}, {"4061 2026-01-05 09:00:00"}},
                                ReminderCase{"2026-01-05 09:00", {1}, {}},
                                ReminderCase{"2026-01-05 22:00", {0}, {"4602 2026-01-06 09:00:00"}},
                                ReminderCase{"2026-01-05 07:00",
                                             {1, 0},
                                             {"4061 2026-01-05 09:00:00", "4602 2026-01-06 09:00:00"}}));

TEST(ChallengeTimeFormatTest, ShowsMinutesAndWholeSeconds) {
    for (const auto& [seconds, text] : {std::pair{75.4F, "01:15"}, {0.7F, "00:00"}, {600.0F, "10:00"}}) {
        EXPECT_EQ(FormatChallengeTime(seconds), text) << seconds;
    }
}

} // namespace
} // namespace Tolvane
