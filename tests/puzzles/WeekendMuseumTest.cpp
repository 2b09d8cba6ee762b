// The weekend museum's calendar: its start Saturday, the weeks and their pictures, the open window and the
// wipe of an unfinished picture, on a set clock in the device's zone.
#include "puzzles/PicturePuzzleTest.h"
#include "support/ScopedVariable.h"

#include <ctime>

namespace Tolvane {
namespace {

using namespace testing;

// 10 January 2026 is a Saturday.
const engine::DateTime Saturday{2026, 1, 10, 12, 0, 0};

class WeekendMuseumTest : public PicturePuzzleTest {
protected:
    WeekendMuseumTest() {
        config["EnableWeekendMuseum"] = true;
        config["PuzzleFeatureEnabled"] = false;
    }

    void StartAt(engine::DateTime utc) {
        options.StartTime = utc;
        Start();
    }
    void NextLevelAt(engine::DateTime utc) {
        player->MoveClock((utc - player->UtcNow()).TotalSeconds());
        StartLevel(LevelService::CompletedLevels());
    }

    /// "week puzzle" while open, else "closed".
    static std::string Museum() {
        if (!Game().isWeekendMuseumActive()) {
            return "closed";
        }
        return fmt::format("week {} puzzle {}", Game().weekendMuseumIndex().WeekIndex,
                           Game().weekendMuseumIndex().PuzzleIndex);
    }
    static std::string StartDate() { return Stored("Game.WeekendMuseum.StartDate"); }
};

TEST_F(WeekendMuseumTest, StartsOnTheFirstSaturdayOnOrAfterTheFirstDay) {
    struct FirstDay {
        engine::DateTime now;
        const char* startDate;
        const char* museum;
    };
    for (const FirstDay& day : std::vector<FirstDay>{
             {Saturday, "2026-01-10", "week 0 puzzle 0"},
             // A first Sunday lies before the start, in week 0, and the museum is open all the same.
             {Saturday.AddDays(1), "2026-01-17", "week 0 puzzle 0"},
             {Saturday.AddDays(-3), "2026-01-10", "closed"},
         }) {
        StartAt(day.now);
        EXPECT_EQ(StartDate(), day.startDate) << day.now.ToString();
        EXPECT_EQ(Museum(), day.museum) << day.now.ToString();
        Kill();
        stored.clear();
    }
}

TEST_F(WeekendMuseumTest, AWeekendKeepsItsPictureAndMondayWipesItUnlessFinished) {
    StartAt(Saturday);
    ASSERT_EQ(Museum(), "week 0 puzzle 0");
    Claim(4, 0, 0);
    Claim(4, 0, 3);
    Puzzle(4, 2).ReplacePuzzleState({0, 1, 2, 3});
    Game().ReplaceWeekendCompletedLevels(2);
    NextLevelAt(engine::DateTime{2026, 1, 11, 23, 59, 59});
    EXPECT_EQ(Museum(), "week 0 puzzle 0");
    EXPECT_EQ(State(4, 0), (std::vector<int>{0, 3}));

    NextLevelAt(engine::DateTime{2026, 1, 12});
    EXPECT_EQ(Museum(), "closed");
    EXPECT_THAT(State(4, 0), IsEmpty());
    EXPECT_EQ(State(4, 2), (std::vector<int>{0, 1, 2, 3})) << "a finished picture keeps its pieces";
    EXPECT_EQ(Game().weekendCompletedLevels().Value, 0);
    NextLevelAt(engine::DateTime{2026, 1, 16, 23, 59, 59});
    EXPECT_EQ(Museum(), "closed");

    // The week steps at Saturday midnight; what the last frame stored outlives a kill.
    NextLevelAt(engine::DateTime{2026, 1, 17});
    EXPECT_EQ(Museum(), "week 1 puzzle 1");
    Claim(4, 1, 2);
    Kill();
    EXPECT_EQ(std::get<std::string>(stored[StateKey(4, 0)]), R"({"items":[]})");
    EXPECT_EQ(std::get<std::int64_t>(stored["Game.WeekendMuseum.WeekIndex"]), 1);
    StartAt(engine::DateTime{2026, 1, 18, 9, 0, 0});
    EXPECT_EQ(Museum(), "week 1 puzzle 1");
    EXPECT_EQ(State(4, 1), std::vector<int>{2});
}

TEST_F(WeekendMuseumTest, TheWeekFollowsTheClockEitherWay) {
    stored["Game.WeekendMuseum.StartDate"] = "2026-01-10";
    stored[StateKey(4, 2)] = R"({"items":[1]})";
    // A clock set back starts again at picture 0, and wipes nothing.
    stored["Game.WeekendMuseum.WeekIndex"] = std::int64_t{2};
    stored["Game.WeekendMuseum.PuzzleIndex"] = std::int64_t{2};
    StartAt(Saturday);
    EXPECT_EQ(Museum(), "week 0 puzzle 0");
    EXPECT_EQ(State(4, 2), std::vector<int>{1});

    // Weeks beyond the pictures take an unfinished one at random, chosen before the wipe.
    Kill();
    stored[StateKey(4, 0)] = R"({"items":[0,1,2,3]})";
    StartAt(Saturday.AddDays(7 * 5));
    EXPECT_THAT(Museum(), AnyOf("week 5 puzzle 1", "week 5 puzzle 2"));
    EXPECT_THAT(State(4, 2), IsEmpty());
    EXPECT_EQ(State(4, 0), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WeekendMuseumTest, DamagedStoredValuesAreLoggedAndChosenAgain) {
    stored["Game.WeekendMuseum.StartDate"] = "the tenth";
    stored["Game.WeekendMuseum.PuzzleIndex"] = std::int64_t{7};
    StartAt(Saturday);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), Contains(HasSubstr("\"the tenth\"")));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("picture 7")));
    log.TakeUnhandledErrors();
    EXPECT_EQ(StartDate(), "2026-01-10");
    EXPECT_EQ(Museum(), "week 0 puzzle 0");
    EXPECT_EQ(Prefs().GetInt("Game.WeekendMuseum.PuzzleIndex"), 0);
}

TEST_F(WeekendMuseumTest, TheWindowIsTheDevicesLocalWeekend) {
    {
        const support::ScopedVariable zone("TZ", "<+14>-14");
        tzset();
        // Friday 10:30 in Greenwich is already Saturday 00:30 here, and Sunday 09:59 is Monday 00:00 minus a
        // minute.
        StartAt(engine::DateTime{2026, 1, 9, 10, 30, 0});
        EXPECT_EQ(StartDate(), "2026-01-10");
        EXPECT_EQ(Museum(), "week 0 puzzle 0");
        NextLevelAt(engine::DateTime{2026, 1, 11, 9, 59, 0});
        EXPECT_EQ(Museum(), "week 0 puzzle 0");
        NextLevelAt(engine::DateTime{2026, 1, 11, 10, 0, 0});
        EXPECT_EQ(Museum(), "closed");
        Kill();
    }
    // Once the zone is back, or every later test in this run would keep the one above.
    tzset();
}

TEST_F(WeekendMuseumTest, WonLevelsCountButALevelDueAPieceThatCarriedNoneDoesNot) {
    // The third level of the weekend is due a piece. Won with its piece in the cup it counts; won without
    // one, as a moves challenge is, it does not, so that the next level carries the piece instead. With no
    // piece due at all nothing holds the count back, and no count divides by zero.
    struct Case {
        int required;
        bool withoutPiece;
        int counted;
    };
    for (const Case& test : std::vector<Case>{{3, false, 3}, {3, true, 2}, {0, true, 3}, {-2, true, 3}}) {
        config["WeekendMuseumPieceRequireLevels"] = test.required;
        stored["Game.WeekendMuseum.CompletedLevels"] = std::int64_t{2};
        StartAt(Saturday);
        if (test.withoutPiece) {
            for (const GameEntity pickup :
                 Game().GetGroup(GameMatcher::BrevanorPuzzlePiece()).GetEntities()) {
                pickup.isDestroyed(true);
            }
            player->Frame();
        }
        Game().isLevelComplete(true);
        player->Frame();
        EXPECT_EQ(Game().weekendCompletedLevels().Value, test.counted) << test.required << test.withoutPiece;
        Kill();
        stored.clear();
    }
}

TEST_F(WeekendMuseumTest, AMuseumWithEveryPictureFinishedNeverOpens) {
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        stored[StateKey(4, puzzle)] = R"({"items":[0,1,2,3]})";
    }
    // Week 3 is past the three pictures, so an unfinished one is looked for.
    stored["Game.WeekendMuseum.StartDate"] = "2025-12-20";
    StartAt(Saturday);
    EXPECT_EQ(Museum(), "closed");
    EXPECT_THAT(log.Lines(engine::LogLevel::Info),
                Contains(HasSubstr("Already Complete all weekend museum puzzles")));
    EXPECT_EQ(Stored("Game.WeekendMuseum.WeekIndex"), "absent");
}

TEST_F(WeekendMuseumTest, SwitchedOffTheMuseumHasNoCalendar) {
    config["EnableWeekendMuseum"] = false;
    StartAt(Saturday);
    EXPECT_EQ(Museum(), "closed");
    EXPECT_FALSE(Game().hasWeekendMuseumStartTime());
    EXPECT_EQ(StartDate(), "absent");
}

TEST_F(WeekendMuseumTest, AWeekendGivesFourPiecesOfItsPictureAndKeepsItFinished) {
    config["WeekendMuseumPieceRequireLevels"] = 1;
    StartAt(Saturday);
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Until("WeekendMuseumIntroPopup");
    player->Tap("WeekendMuseumIntroPopup/ContinueButton");
    player->Gone("WeekendMuseumIntroPopup");
    EXPECT_TRUE(Drive::IsShown("WeekendMuseumProgress")) << "once no popup is in front of it";
    std::vector<int> given;
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(Game().puzzlePieceUnlockTracking().UnlockLocation, "weekend_museum") << level;
        given.push_back(Game().puzzlePieceReward().Piece);
        Drive::Solve(*player);
        player->Until("PuzzlePopup");
        player->Tap("PuzzlePopup/ContinueButton");
        player->Until(CompletePopup);
        GoOn();
    }
    EXPECT_EQ(given, (std::vector<int>{0, 3, 1, 2})) << "in the order of the sequence";
    EXPECT_TRUE(Puzzle(4, 0).isPuzzleCompleted());
    EXPECT_EQ(Game().weekendCompletedLevels().Value, 4);
    EXPECT_THAT(Game().GetGroup(GameMatcher::WeekendMuseumPiece()).GetEntities(), IsEmpty())
        << "a fifth level carries none";

    // Monday closes the museum and takes its progress away, but the finished picture stays.
    NextLevelAt(engine::DateTime{2026, 1, 12, 8, 0, 0});
    player->Wait(1);
    EXPECT_EQ(Museum(), "closed");
    EXPECT_FALSE(Drive::IsShown("WeekendMuseumProgress"));
    EXPECT_EQ(State(4, 0), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WeekendMuseumTest, TheCardStepsAsideWhileTheIdleWorldIsOpenAndComesBackAfterIt) {
    UseLevels(std::vector<std::string>(8, "TwoPins"));
    StoreProgress(6, 6);
    StartAt(Saturday);
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Until("WeekendMuseumIntroPopup");
    player->Tap("WeekendMuseumIntroPopup/ContinueButton");
    player->Gone("WeekendMuseumIntroPopup");
    EXPECT_TRUE(Drive::IsShown("WeekendMuseumProgress/Card"));
    player->Tap("Brevanor GameUi/IdleWorldButton/Button");
    player->Until("IdleUi/CloseButton");
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown("WeekendMuseumProgress/Card")) << "the world covers the level's cards";
    player->Tap("IdleUi/CloseButton");
    player->Until("Brevanor GameUi/PauseButton");
    EXPECT_TRUE(Drive::IsShown("WeekendMuseumProgress/Card"));
}

TEST_F(WeekendMuseumTest, AMuseumPieceTakesThePlaceOfTheLevelsPieceAndGivesWayToAMissingOne) {
    config["PuzzleFeatureEnabled"] = true;
    config["WeekendMuseumPieceRequireLevels"] = 1;
    stored[StateKey(4, 0)] = R"({"items":[0]})";
    StartAt(Saturday);
    const std::vector<GameEntity> pickups = Game().GetGroup(GameMatcher::BrevanorPuzzlePiece()).GetEntities();
    ASSERT_THAT(pickups, SizeIs(1));
    EXPECT_EQ(pickups.front().weekendMuseumPiece().PieceIndex, 1)
        << "piece 0 is owned, so the lowest missing one";
    EXPECT_EQ(Offer(), "4-0 1 weekend_museum");

    // The intro shows once a week, also across starts.
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Until("WeekendMuseumIntroPopup");
    player->Frame();
    Kill();
    StartAt(Saturday.AddHours(2));
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Wait(2);
    EXPECT_FALSE(Drive::IsShown("WeekendMuseumIntroPopup"));
}

/// A weekend as a player meets it, with a kill after each piece: the intro once, the pieces in their order,
/// each stored once, and Monday's wipe of a picture left unfinished, while a finished one stays.
TEST_F(WeekendMuseumTest, EachPieceOutlivesAKillAndMondayWipesOnlyAnUnfinishedPicture) {
    config["WeekendMuseumPieceRequireLevels"] = 1;
    int intros = 0;
    const auto winPiece = [this, &intros](bool isKilledOnPopup) {
        if (!Drive::IsShown("Brevanor GameUi/PauseButton")) {
            player->Tap("Brevanor MainMenu/PlayButton");
        }
        if (player->RunUntil([] { return Drive::IsShown("WeekendMuseumIntroPopup"); }, 1)) {
            ++intros;
            player->Tap("WeekendMuseumIntroPopup/ContinueButton");
            player->Gone("WeekendMuseumIntroPopup");
        }
        Drive::Solve(*player);
        player->Until("PuzzlePopup");
        player->Wait(3);
        if (!isKilledOnPopup) {
            player->Tap("PuzzlePopup/ContinueButton");
            player->Until(CompletePopup);
        }
        const engine::DateTime now = player->UtcNow();
        Kill();
        StartAt(now.AddMinutes(1));
    };

    for (const bool isFinished : {false, true}) {
        SCOPED_TRACE(isFinished ? "finished" : "unfinished");
        stored.clear();
        intros = 0;
        StartAt(Saturday);
        const int pieces = isFinished ? 4 : 2;
        for (int piece = 1; piece <= pieces; ++piece) {
            winPiece(piece % 2 == 1);
            EXPECT_THAT(State(4, 0), SizeIs(piece)) << "one piece a win, none lost and none twice";
        }
        const std::vector<int> sequence{0, 3, 1, 2};
        EXPECT_THAT(State(4, 0), UnorderedElementsAreArray(sequence.begin(), sequence.begin() + pieces));
        EXPECT_EQ(Puzzle(4, 0).isPuzzleCompleted(), isFinished);
        EXPECT_EQ(intros, 1) << "the intro shows once a weekend";
        Kill();
        StartAt(engine::DateTime{2026, 1, 12, 8, 0, 0});
        EXPECT_EQ(Museum(), "closed");
        EXPECT_THAT(State(4, 0), SizeIs(isFinished ? 4 : 0));
        Kill();
    }
}

} // namespace
} // namespace Tolvane
