// Stored values that their type allows and their sense does not: each is mended at start, and named.
#include "idle/IdleTest.h"
#include "platform/DataFolder.h"
#include "rewards/gumball/GumballMachineFeature.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

namespace Tolvane {
namespace {

using namespace testing;

struct RangeCase {
    const char* Key;
    platform::PreferenceValue Rubbish;
    /// The value that the game goes on with, as `Repaired` words it.
    const char* Repaired;
    /// Keys stored beside it, from which the value may be recovered.
    platform::PreferenceValues Beside = {};

    friend void PrintTo(const RangeCase& test, std::ostream* out) { *out << test.Key; }
};

/// The value that the game holds for the key, once it has started.
std::string Repaired(std::string_view key) {
    const GameContext& game = Contexts::sharedInstance().game;
    if (key == "Idle.Stars") {
        return std::to_string(game.idleStar().Value);
    }
    if (key == "Game.Life") {
        return std::to_string(game.life().Value);
    }
    if (key == "GiftBox.Progress") {
        return std::to_string(game.giftProgress().Value);
    }
    if (key == "Game.StarLevel.StarAmount") {
        const bool ready =
            game.hasStarLevelGiftStatus() && game.starLevelGiftStatus().Value == StarLevelGiftStatus::Ready;
        return fmt::format("{}{}", game.starAmount().Value, ready ? ", a gift ready" : "");
    }
    if (key == "GunballMachine.PendingSpin") {
        return fmt::format("'{}'", GumballSpins::PendingSpin(game));
    }
    if (key == "Brevanor.CompletedLevels") {
        return std::to_string(game.completedLevels().Value);
    }
    return "unknown key";
}

class StoredRangeTest : public IdleTest, public WithParamInterface<RangeCase> {};

TEST_P(StoredRangeTest, AValueOutOfItsSenseIsMendedAndNamed) {
    const RangeCase& test = GetParam();
    stored = test.Beside;
    stored[test.Key] = test.Rubbish;
    LaunchWith(0);
    EXPECT_EQ(Repaired(test.Key), test.Repaired);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr(test.Key)));
}

constexpr std::int64_t Largest = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredRangeTest,
    Values(RangeCase{"Idle.Stars", std::int64_t{-50}, "0"}, RangeCase{"Game.Life", Largest, "5"},
           RangeCase{"GiftBox.Progress", std::int64_t{-1}, "0"},
           RangeCase{"GiftBox.Progress", Largest, "100"},
           // Only the last star makes the gift ready, so a count past it is damage and pays nothing.
           RangeCase{"Game.StarLevel.StarAmount", Largest, "0"},
           RangeCase{"GunballMachine.PendingSpin", std::string("{0} %s"), "''"},
           RangeCase{"GunballMachine.PendingSpin", std::string("Coins"), "''"},
           // The levels below the highest were all won to reach it.
           RangeCase{"Brevanor.CompletedLevels",
                     std::string("many"),
                     "30",
                     {{"Brevanor.HighestLevel", std::int64_t{30}}}}));

TEST(StoredNullTest, ANullOrABlobReadsAsAbsentAndIsNamed) {
    const TemporaryFolder temporary;
    platform::DataFolder folder{temporary.Path()};
    {
        platform::Preferences preferences(folder);
        preferences.SetInt("Brevanor.HighestLevel", 30);
        preferences.Sync();
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File("preferences.sqlite").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database,
                     "INSERT INTO preferences VALUES ('Brevanor.CompletedLevels', NULL), ('Game.Hammer', "
                     "x'00ff')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);

    const LogWatch log;
    const platform::Preferences preferences(folder);
    EXPECT_FALSE(preferences.HasKey("Brevanor.CompletedLevels"));
    EXPECT_EQ(preferences.GetInt("Brevanor.HighestLevel"), 30);
    EXPECT_THAT(
        log.Lines(engine::LogLevel::Warn),
        IsSupersetOf({HasSubstr("Brevanor.CompletedLevels is NULL"), HasSubstr("Game.Hammer is a blob")}));
}

class LostCountTest : public IdleTest {};

TEST_F(LostCountTest, ALostLevelCountGoesOnFromTheHighestLevel) {
    stored["Brevanor.HighestLevel"] = std::int64_t{30};
    LaunchWith(0);
    EXPECT_EQ(Game().completedLevels().Value, 30);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Brevanor.CompletedLevels is lost")));
}

} // namespace
} // namespace Tolvane
