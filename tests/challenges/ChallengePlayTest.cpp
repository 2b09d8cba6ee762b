// Playing a challenge: its start, its limit of moves or time, and how it ends.
#include "challenges/ChallengePlayTest.h"

#include "challenges/ChallengeEndSystems.h"
#include "challenges/gameui/ChallengeLimitViews.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace Tolvane {
namespace {

using namespace testing;

// Count compares whole object names, so these must match the scene exactly. TimeDisplay also
// serves as the start of a path, with "/Time" added to reach its label.
constexpr const char* MovesDisplay = "Brevanor ChallengeGameUiMovesView";
constexpr const char* TimeDisplay = "Brevanor ChallengeGameUiTimeView";
constexpr ChallengeDifficulty Hard = ChallengeDifficulty::Hard;

// Starting requests are consumed by the frame that Start runs, so the game state can be read
// straight after it. The pause is set beforehand to show that a start clears it.
TEST_F(ChallengePlayTest, AStartCountsInTheRecordSetsTheLimitAndHidesTheNormalInterface) {
    LaunchToLevel();
    Contexts::sharedInstance().gameState.isPause(true);
    // Three starts in a row stand for one start and two restarts: the record goes up to 3, while
    // the limit is set afresh to 3 moves and the display is not doubled.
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
    // The last event belongs to the third start. Start asks with LevelUnlockType::Coin by default,
    // which is reported as "coin".
    const platform::EventRecord start = Events("firebase", "level_start").back();
    EXPECT_EQ(start.Params.at("progression"), platform::EventValue(std::string("Challenge")));
    EXPECT_EQ(start.Params.at("unlock_type"), platform::EventValue(std::string("coin")));

    // Two requests in one frame start only the last; a time challenge swaps the displays.
    Game().CreateEntity().AddStartChallenge(0, LevelUnlockType::Coin);
    // This bypasses Start, which would run a frame between the two requests. Index 2 is the
    // ten-second challenge, so its win over index 0 shows both in the current level and in the
    // kind of limit.
    Game().CreateEntity().AddStartChallenge(2, LevelUnlockType::Life);
    player->Frame();
    EXPECT_EQ(Game().currentLevel().Value, 2);
    EXPECT_EQ(Limit(), "time 10.0");
    // The limit is already there after the first frame, but the displays are checked one frame
    // later, when the old one is gone and the new one exists.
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

// The score of a moves challenge is the number of moves left. Three moves less the two pulls of
// the solve leave 1, and state 4 is completed, so the result reads "4 1 -".
TEST_F(ChallengePlayTest, AWinWithinTheMovesKeepsTheBestScoreInEachDifficulty) {
    LaunchToLevel();
    Start(0);
    Drive::Solve(*player);
    EXPECT_EQ(Outcome(), "won");
    player->Until(CompletePopup);
    EXPECT_EQ(Result(0), "4 1 -") << "completed with one move left";
    // State 1 with score 0 and no fail date is the hard twin's result once the normal one is won.
    // It must not inherit the normal score.
    EXPECT_EQ(Result(0, Hard), "1 0 -") << "the hard twin is apart, and now available";

    GoBack();
    Start(0, Hard);
    // With two moves the solve spends the whole budget. The result must still be a win, with score
    // 0, because winning on the last move is not a loss.
    Game().ReplaceChallengeRemainingMoves(2);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    EXPECT_EQ(Result(0, Hard), "4 0 -");
    EXPECT_EQ(Result(0), "4 1 -");
    // The stored values are read after the game has quit, so they show what a later launch would
    // find.
    Quit();
    EXPECT_EQ(stored["Brevanor.Challenge.0.Score"], platform::PreferenceValue(std::int64_t{1}));
    EXPECT_EQ(stored["Brevanor.HardChallenge.0.Score"], platform::PreferenceValue(std::int64_t{0}));
    EXPECT_EQ(stored["Brevanor.CompletedLevels"], platform::PreferenceValue(std::int64_t{0}))
        << "a challenge never moves the normal road";
}

// Challenge 1 has a single move, so the first pull empties the budget. The loss is held back while
// the move is in progress, and the end timer limits how long that may last.
TEST_F(ChallengePlayTest, TheLastMovePlaysOutBeforeTheLossAndNoFurtherPullIsTaken) {
    LaunchToLevel();
    Start(1);
    Drive::Pull(*player, 1);
    player->Frame();
    EXPECT_EQ(Limit(), "moves 0");
    EXPECT_TRUE(Game().isChallengeMoveInProgress());
    EXPECT_EQ(Outcome(), "open") << "the balls still fall";
    // The tolerance of 0.05 covers the short time that may already have run off the timer by this
    // frame.
    EXPECT_NEAR(Game().challengeEndTimer().Value, ChallengeEndTimerSystem::EndSeconds, 0.05);
    // The pin that would win is refused and stays.
    Drive::Pull(*player, 2);
    // Had the pull been taken, pin 2 would have followed pin 1 and won the level. The count also
    // stays at 0 rather than going below it.
    EXPECT_EQ(Limit(), "moves 0");
    player->Until(FailPopup);
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_EQ(Result(1), fmt::format("3 0 {}", Today()));
    // The reported level_id is one higher than the index: challenge 1 is reported as "2".
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}), ElementsAre("2 fail"));
}

// One challenge index and the number of seconds its end timer must start from.
struct EndTimerCase {
    int level;
    float seconds;

    // GoogleTest finds this by argument lookup and prints a short name for a failing case instead
    // of raw bytes.
    friend void PrintTo(const EndTimerCase& test, std::ostream* out) { *out << "level " << test.level; }
};

class ChallengeEndTimerTest : public ChallengePlayTest, public WithParamInterface<EndTimerCase> {};

TEST_P(ChallengeEndTimerTest, BallsThatRollOnLoseWhenTheWaitIsOver) {
    // The wait depends on the challenge index, so the list must reach index 45. Forty-six copies
    // give indexes 0 to 45.
    UseLevels({"TwoPins"}, std::vector<std::string>(46, "OneMove"));
    LaunchToLevel();
    Start(GetParam().level);
    // Something keeps moving all the while.
    const GameEntity rolling = Game().CreateEntity();
    // The moving flag stays set on this entity, so the level cannot be lost early because
    // everything has come to rest. That leaves the timer as the cause of the loss.
    rolling.isBrevanorMoving(true);
    // As the pin view spends the last move.
    Game().ReplaceChallengeRemainingMoves(0);
    Game().isChallengeMoveInProgress(true);
    player->Frame();
    // One frame creates the timer at its full value. The comparison is nearly exact, so no time
    // may have run off it yet.
    EXPECT_FLOAT_EQ(Game().challengeEndTimer().Value, GetParam().seconds);
    // The two waits bracket the end. For 8 seconds the level is still open after 7.5 and lost
    // after 8.5; for 16 seconds the marks are 15.5 and 16.5.
    Play(fmt::format("wait {}", GetParam().seconds - 0.5F));
    EXPECT_FALSE(Game().isLevelFailed());
    Play("wait 1");
    EXPECT_TRUE(Game().isLevelFailed());
    // The test made this entity, so it also marks it for destruction and leaves no moving flag
    // behind.
    rolling.isDestroyed(true);
}

// The one slow level waits twice as long, in both difficulties.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeEndTimerTest, Values(EndTimerCase{44, 8}, EndTimerCase{45, 16}));

// The clock is measured three times against the same value of about 9 seconds: after one second of
// play, then after two seconds of pause and two seconds under an open screen.
TEST_F(ChallengePlayTest, TheClockStandsStillUnderPausesAndPopupsAndItsBestIsWholeSeconds) {
    LaunchToLevel();
    Start(2);
    Play("wait 1");
    EXPECT_NEAR(Game().challengeRemainingTime().Value, 9, 0.1);
    // The label drops the fraction. A little more than a second has gone, so about 8.98 is left
    // and shows as 00:08, not 00:09.
    EXPECT_EQ(Drive::FindShown(TimeDisplay + std::string("/Time"))->GetComponent<engine::Text>()->GetText(),
              "00:08");
    Contexts::sharedInstance().gameState.isPause(true);
    Play("wait 2");
    Contexts::sharedInstance().gameState.isPause(false);
    // The pause is lifted first, so the open screen alone must hold the clock during the next two
    // seconds.
    ViewGameContextExtension::CreateGameScreen(Game(), Screen);
    Play("wait 2");
    EXPECT_NEAR(Game().challengeRemainingTime().Value, 9, 0.1);

    // 12.9 seconds beat a stored 12, and are stored as 12 again.
    ModalService::Instance().CloseAllScreens();
    Play("wait 0.5");
    // The best score is put in place by hand. The remaining time starts at 13.9 because the solve
    // uses about a second of it before the win is scored.
    Challenge(2).ReplaceChallengeScore(12);
    Game().ReplaceChallengeRemainingTime(13.9F);
    Drive::Solve(*player);
    player->Frame();
    EXPECT_EQ(Result(2), "4 12 -");
}

// Half a second more than the limit is played, so the clock has surely run out, whatever the
// length of a frame.
TEST_F(ChallengePlayTest, TheClockRunningOutLosesAndKeepsItsLastValue) {
    LaunchToLevel();
    Start(2);
    Play("wait 10.5");
    EXPECT_EQ(Outcome(), "failed");
    // The clock stops at the last value above zero instead of being set to 0. A revive adds its
    // seconds to this remainder.
    EXPECT_GT(Game().challengeRemainingTime().Value, 0);
    EXPECT_LT(Game().challengeRemainingTime().Value, 0.1);
    EXPECT_EQ(Result(2), fmt::format("3 0 {}", Today()));
}

TEST_F(ChallengePlayTest, AReplayLostAfterAWinStaysCompletedWithItsScore) {
    LaunchToLevel();
    Start(0);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    GoBack();
    Start(0);
    // Pin 2 alone drops the lower balls and leaves the upper ones, so the level is not won and a
    // loss can follow.
    Drive::Pull(*player, 2);
    Drive::Settle(*player);
    // The moves are emptied by hand, since one pull would leave two of the three. Nine seconds
    // then outlast the eight that the end timer gives an ordinary level.
    Game().ReplaceChallengeRemainingMoves(0);
    Play("wait 9");
    EXPECT_EQ(Outcome(), "failed");
    // The second run ended with 0 moves left and a loss today, yet neither the state, the score
    // nor the fail date of the earlier win may change.
    EXPECT_EQ(Result(0), "4 1 -");
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}),
                ElementsAre("1 complete", "1 fail"));
}

TEST_F(ChallengePlayTest, APuzzlePieceNeverTakesTheChallengePopupsPlace) {
    LaunchToLevel();
    Start(0);
    // Both conditions for a puzzle piece are set before the win, so its popup would have its
    // chance while the challenge popup is open. The two further seconds catch one that comes late.
    Game().isPuzzlePieceReady(true);
    Game().CreateEntity().isBrevanorPuzzlePiece(true);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    Play("wait 2");
    EXPECT_TRUE(All("PuzzlePopup").empty());
}

// A launch time, the age in days of each failed challenge's loss, and the reminders expected as
// "id due_utc". The position in failedDaysAgo is the challenge index.
struct ReminderCase {
    std::string now;
    std::vector<int> failedDaysAgo;
    std::vector<std::string> planned;

    friend void PrintTo(const ReminderCase& test, std::ostream* out) { *out << test.now; }
};

class ChallengeReminderTest : public ChallengePlayTest, public WithParamInterface<ReminderCase> {};

TEST_P(ChallengeReminderTest, FailedChallengesAreAnnouncedAtNine) {
    const ReminderCase& test = GetParam();
    // The start time is set before launch because the planning depends on the time of day.
    // ParseExact's result is dereferenced unchecked, so the text must fit the format.
    options.StartTime = *engine::DateTime::ParseExact(test.now, "yyyy-MM-dd HH:mm");
    for (int index = 0; index < std::ssize(test.failedDaysAgo); ++index) {
        // State 3 is failed. The fail time is stored as a date without an hour, so a loss counts
        // by calendar day and not by hours passed.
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
    // The set is sorted and the match follows its order, so a case must list 4061 before 4602.
    EXPECT_THAT(pending, ElementsAreArray(test.planned));
}

// A loss from yesterday is announced today at nine, but not if the launch is at nine or later. A
// loss from today is announced tomorrow at nine, and both reminders can be pending together.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeReminderTest,
                         Values(ReminderCase{"2026-01-05 08:30", {1}, {"4061 2026-01-05 09:00:00"}},
                                ReminderCase{"2026-01-05 09:00", {1}, {}},
                                ReminderCase{"2026-01-05 22:00", {0}, {"4602 2026-01-06 09:00:00"}},
                                ReminderCase{"2026-01-05 07:00",
                                             {1, 0},
                                             {"4061 2026-01-05 09:00:00", "4602 2026-01-06 09:00:00"}}));

TEST(ChallengeTimeFormatTest, ShowsMinutesAndWholeSeconds) {
    // The first element is spelled out as a pair to give the bare braces after it their type. 75.4
    // becomes 75 whole seconds, or 01:15, and 0.7 is cut to 00:00 instead of being rounded up.
    for (const auto& [seconds, text] : {std::pair{75.4F, "01:15"}, {0.7F, "00:00"}, {600.0F, "10:00"}}) {
        EXPECT_EQ(FormatChallengeTime(seconds), text) << seconds;
    }
}

} // namespace
} // namespace Tolvane

namespace Tolvane {
namespace {

// The entries of played alternate between normal and hard: normal 0, hard 0, normal 1, hard 1, and
// so on.
struct AutoOpenCase {
    std::string name;
    bool freeRetries;
    /// The stored states of challenges 0 to 2, normal and hard, and how many days ago each failed one did.
    std::vector<std::pair<int, int>> played;
    bool opens;

    friend void PrintTo(const AutoOpenCase& test, std::ostream* out) { *out << test.name; }
};

class AutoOpenTest : public ChallengePlayTest, public WithParamInterface<AutoOpenCase> {};

TEST_P(AutoOpenTest, TheScreenOpensByItselfWhenAFreeRetryWaits) {
    const AutoOpenCase& test = GetParam();
    // The doubled braces are literal braces to fmt. A bool is formatted as true or false, which is
    // also how JSON writes it.
    Configure("Brevanor ChallengeConfig",
              fmt::format(R"({{"EnableChallengeFreeRetry": {}, "HardChallengesEnabled": true}})",
                          test.freeRetries));
    for (int slot = 0; slot < std::ssize(test.played); ++slot) {
        const auto [state, daysAgo] = test.played[slot];
        // Even slots are normal and odd ones hard, and half the slot is the index. Slot 3 is thus
        // stored under HardChallenge.1.
        const std::string family = slot % 2 == 0 ? "Challenge" : "HardChallenge";
        stored[fmt::format("Brevanor.{}.{}.State", family, slot / 2)] = std::int64_t{state};
        // Completed entries get a fail date as well, namely today's, and that must not keep the
        // screen from opening.
        stored[fmt::format("Brevanor.{}.{}.FailTime", family, slot / 2)] =
            options.StartTime.AddDays(-daysAgo).ToString("yyyy-MM-dd");
    }
    LaunchToMenu();
    Play("wait 1");
    EXPECT_EQ(Count(Screen), test.opens ? 1 : 0);
}

// These are the numbers under which the states are stored, the same ones that Result prints.
constexpr int Failed = 3;
constexpr int Completed = 4;

// With free retries on, four played challenges and a loss from yesterday open the screen. The
// other cases change one condition each: three played, a loss from today, or free retries off.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoOpenTest,
    Values(AutoOpenCase{"opens", true, {{Completed, 0}, {Completed, 0}, {Completed, 0}, {Failed, 1}}, true},
           AutoOpenCase{"too few played", true, {{Completed, 0}, {Completed, 0}, {Failed, 1}}, false},
           AutoOpenCase{
               "failed today", true, {{Completed, 0}, {Completed, 0}, {Completed, 0}, {Failed, 0}}, false},
           AutoOpenCase{"no free retries",
                        false,
                        {{Completed, 0}, {Completed, 0}, {Completed, 0}, {Failed, 1}},
                        false}));

} // namespace
} // namespace Tolvane

namespace Tolvane {
namespace {

// This kind keeps its budget, its remainder and its best as pairs of moves and time, in components
// of their own. The hard twin is played here, so the best is read from hardChallengeScore.
TEST_F(ChallengePlayTest, TheKindWithBothBudgetsShowsThemAndKeepsEachBestApart) {
    LaunchToLevel();
    // No level file asks for this kind, so both twins are given it here.
    for (const ChallengeDifficulty difficulty : {ChallengeDifficulty::Normal, ChallengeDifficulty::Hard}) {
        Challenge(0, difficulty).ReplaceChallengeType("MovesAndTime");
        Challenge(0, difficulty).ReplaceChallengeMovesAndTime(4, 75.4F);
    }
    const GameEntity challenge = Challenge(0, ChallengeDifficulty::Hard);
    // The stored best is chosen so that the win improves one half and not the other: 3 moves can
    // be beaten, 80 seconds cannot.
    challenge.ReplaceHardChallengeScore(3, 80);
    Start(0, ChallengeDifficulty::Hard);
    Play("wait 1.5");
    EXPECT_EQ(Count("ChallengeGameUiMovesAndTimeView"), 1);
    // The labels still show the starting budget after 1.5 seconds: 4 moves, and 75.4 seconds cut
    // to 01:15.
    EXPECT_EQ(Drive::TextOf("ChallengeGameUiMovesAndTimeView/Moves"), "Moves: 4");
    EXPECT_EQ(Drive::TextOf("ChallengeGameUiMovesAndTimeView/Time"), "01:15");
    Drive::Solve(*player);
    player->Frame();
    // Four moves left beat three; seventy-five seconds do not beat eighty.
    EXPECT_EQ(challenge.hardChallengeScore().Moves, 4);
    EXPECT_EQ(challenge.hardChallengeScore().Time, 80);
}

} // namespace
} // namespace Tolvane
